#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <typeinfo>

namespace platform {

// A window of the system. The constructor builds its controls;
// Enter presses only the button that has the focus or one made the default
// (setDefault), never a button the dialog would pick by itself.
// Form_Load runs once per load, before the window is first shown or a caller
// first writes one of its controls (Forms::load). Closing it (close box or
// unloadMe) unloads it: the instance is destroyed and the next use creates a
// new one. Hiding keeps it, loaded, with everything typed into it.
class Form : public QDialog
{
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    void load();
    bool isLoaded() const { return m_loaded; }

    // Loads the window if needed and shows it modally; returns when it closes or hides.
    int showModal();
    // "Unload Me": runs Form_Unload, then (unless it cancels) ends a modal
    // show and destroys the window.
    void unloadMe();
    // The button that Esc presses. Only a window whose design gives Esc a
    // button declares one; in any other Esc does nothing, so nothing typed
    // there is lost to a stray key.
    void setEscapeButton(QAbstractButton *button) { m_escapeButton = button; }

protected:
    virtual void Form_Load() {}
    // Runs before the window unloads; set cancel to keep it open.
    virtual void Form_Unload(bool &cancel) { Q_UNUSED(cancel); }

    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Unloads without asking the window: a load that failed.
    void discard();

    QPointer<QAbstractButton> m_escapeButton;
    bool m_loaded = false;
    bool m_unloading = false;
};

// The one instance of each window kind.
class Forms
{
public:
    // The instance, created when missing; its load code has not necessarily run.
    template<class T> static T &instance()
    {
        const char *key = typeid(T).name();
        QPointer<QWidget> &slot = registry()[key];
        if (!slot)
            slot = new T();
        return *static_cast<T *>(slot.data());
    }
    // The instance, loaded: what writing one of its controls does.
    template<class T> static T &load()
    {
        T &form = instance<T>();
        form.load();
        return form;
    }
    template<class T> static bool exists() { return !registry().value(typeid(T).name()).isNull(); }
    template<class T> static void unload()
    {
        if (QWidget *w = registry().value(typeid(T).name()))
            unload(w);
    }
    // "Unload frmX": a loaded window runs its Form_Unload first, as with unloadMe.
    static void unload(QWidget *window);
    // Ends the run: every window goes without running its own closing code.
    static void unloadAll();

private:
    friend class Form;
    // Takes the window out of the registry and destroys it once control
    // returns to the event loop.
    static void discard(QWidget *window);
    static QHash<QByteArray, QPointer<QWidget>> &registry();
};

} // namespace platform
