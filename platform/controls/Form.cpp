#include "controls/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace platform {

Form::Form(QWidget *parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void Form::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    try {
        Form_Load();
    } catch (...) {
        // Left loaded, the window would come back next time without its load code.
        discard();
        throw;
    }
}

int Form::showModal()
{
    load();
    if (m_unloading)
        return QDialog::Rejected;
    setWindowModality(Qt::ApplicationModal);
    return exec();
}

void Form::unloadMe()
{
    if (m_unloading)
        return;
    // A window whose load code never ran has nothing of its own to close.
    if (m_loaded) {
        bool cancel = false;
        Form_Unload(cancel);
        if (cancel)
            return;
    }
    discard();
}

void Form::discard()
{
    if (m_unloading)
        return;
    m_unloading = true;
    done(QDialog::Rejected);
    Forms::discard(this);
}

void Form::closeEvent(QCloseEvent *event)
{
    unloadMe();
    if (m_unloading)
        event->accept();
    else
        event->ignore();
}

void Form::reject()
{
    // Esc presses the window's Esc button; a window without one never closes silently.
    if (m_escapeButton && m_escapeButton->isEnabled())
        m_escapeButton->click();
}

void Form::showEvent(QShowEvent *event)
{
    // A dialog makes its first auto-default button the default as it shows,
    // so Enter in any box would press it (a Save, a Cancel).
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
    QDialog::showEvent(event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Without auto-default a focused button no longer takes Enter itself.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
    if (enter && focused && focused->window() == this && focused->isEnabled()) {
        focused->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

QHash<QByteArray, QPointer<QWidget>> &Forms::registry()
{
    static QHash<QByteArray, QPointer<QWidget>> forms;
    return forms;
}

void Forms::unload(QWidget *window)
{
    if (auto *form = qobject_cast<Form *>(window))
        form->unloadMe();
    else
        discard(window);
}

void Forms::discard(QWidget *window)
{
    for (auto it = registry().begin(); it != registry().end(); ++it) {
        if (it.value() == window) {
            registry().erase(it);
            break;
        }
    }
    window->hide();
    // Deferred, so a caller can still read the window's public members once
    // its modal show has returned.
    window->deleteLater();
}

void Forms::unloadAll()
{
    const auto forms = registry();
    registry().clear();
    for (const QPointer<QWidget> &w : forms) {
        if (w)
            delete w.data();
    }
}

} // namespace platform
