#include "controls/TypingLimit.h"

#include <QLineEdit>
#include <QValidator>

namespace platform {

namespace {

constexpr int NoLimit = 32767;

// A validator, not the box's maximum length: the box asks it about every
// change, typed or given, and only a typed one may be refused. It answers
// Acceptable for a long given text, so that Enter and leaving the box still
// report the edit as finished.
class TypingLimit : public QValidator
{
public:
    TypingLimit(QLineEdit *box, int limit)
        : QValidator(box), m_box(box), m_limit(limit), m_given(int(box->text().size())), m_known(box->text())
    {
        // clear() is the program's as much as setText, yet leaves the box
        // modified: only the missing textEdited tells it from the clerk's.
        connect(box, &QLineEdit::textEdited, this, [this] { m_edited = true; });
        connect(box, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (!m_edited)
                m_given = int(text.size());
            m_edited = false;
        });
    }

    void setLimit(int limit) { m_limit = limit; }
    int limit() const { return m_limit; }

    State validate(QString &input, int &pos) const override
    {
        // setText leaves the box unmodified, and so does undoing back to it:
        // the program's text is kept whole and may be corrected within its length.
        if (!m_box->isModified()) {
            m_given = int(input.size());
            return accept(input);
        }
        // Only a box left holding more (an undo past clear()) keeps what it holds.
        const int allowed = qMax(qMax(m_limit, m_given), int(m_known.size()));
        // An undo brings back a text the box held. Refused, it would leave the
        // box invalid, and the box then lets every later refused key through.
        if (input.size() <= allowed || m_box->isRedoAvailable())
            return accept(input);
        // What was typed or pasted sits just before the cursor.
        const int excess = int(input.size()) - allowed;
        if (excess > pos)
            return Invalid;
        QString kept = input;
        kept.remove(pos - excess, excess);
        if (kept == m_known)
            return Invalid; // nothing of it fits: the box takes it back untouched
        input = kept;
        pos -= excess;
        return accept(input);
    }

private:
    State accept(const QString &input) const
    {
        m_known = input;
        return Acceptable;
    }

    QLineEdit *m_box;
    int m_limit;
    // The length of the text the program last gave the box: typing may fill it.
    mutable int m_given;
    // The text the box held before the change being validated.
    mutable QString m_known;
    bool m_edited = false;
};

TypingLimit *limitOf(const QLineEdit *box)
{
    return dynamic_cast<TypingLimit *>(const_cast<QValidator *>(box->validator()));
}

} // namespace

void limitTyping(QLineEdit *box, int length)
{
    TypingLimit *current = limitOf(box);
    if (length <= 0 || length >= NoLimit) {
        if (current) {
            box->setValidator(nullptr);
            delete current;
        }
        return;
    }
    if (current)
        current->setLimit(length);
    else
        box->setValidator(new TypingLimit(box, length));
}

int typingLimit(const QLineEdit *box)
{
    const TypingLimit *limit = limitOf(box);
    return limit ? limit->limit() : NoLimit;
}

} // namespace platform
