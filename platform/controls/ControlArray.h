#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QButtonGroup;

namespace platform {

// The untyped half of a control array: its elements in order and the one
// Click(Index) signal. Element 0 is the first choice.
class ControlArrayBase : public QObject
{
    Q_OBJECT
public:
    explicit ControlArrayBase(QObject *parent = nullptr) : QObject(parent) {}

    int count() const { return int(m_elements.size()); }
    // The first checked element; -1 when none is (or the elements cannot be checked).
    int checkedIndex() const;
    // Checks element index (an option unchecks the others); -1 clears them all.
    void setChecked(int index);
    int indexOf(const QWidget *element) const;

signals:
    // A button element was clicked, or an option element became checked
    // (by the user or by code).
    void Click(int Index);

protected:
    // Names the element "<array name>_<index>" and wires its Click.
    void addElement(QWidget *element);
    QWidget *element(int index) const { return m_elements.value(index); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QPointer<QWidget>> m_elements;
    // Options of one array exclude each other, and only each other, whatever
    // their parents.
    QButtonGroup *m_options = nullptr;
};

// An indexed set of controls of one kind that share their event handlers:
//   optSex = makeControl<ControlArray<QRadioButton>>(this, "optSex");
//   optSex->add(box, QStringLiteral("Male"));   // "optSex_0"
//   connect(optSex, &ControlArrayBase::Click, this, &frmX::optSex_Click);
// The array's objectName, set before the first add, names the elements.
template<class T>
class ControlArray : public ControlArrayBase
{
public:
    explicit ControlArray(QObject *parent = nullptr) : ControlArrayBase(parent) {}
    explicit ControlArray(const QString &name, QObject *parent = nullptr) : ControlArrayBase(parent)
    {
        setObjectName(name);
    }

    T *add(QWidget *parent, const QString &caption = QString())
    {
        auto *control = new T(parent);
        if constexpr (requires { control->setText(caption); }) {
            if (!caption.isNull())
                control->setText(caption);
        }
        addElement(control);
        return control;
    }

    T *operator[](int index) const { return static_cast<T *>(element(index)); }
    T *at(int index) const { return (*this)[index]; }
};

} // namespace platform
