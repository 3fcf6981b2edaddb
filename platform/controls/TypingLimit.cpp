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
    TypingLimit(QLineEdit *box, int limit) : QValidator(box), m_box(box), m_limit(limit), m_known(box->text()) {}

    void setLimit(int limit) { m_limit = limit; }
    int limit() const { return m_limit; }

    State validate(QString &input, int &pos) const override
    {
        const int allowed = qMax(m_limit, int(m_known.size()));
        // setText leaves the box unmodified: the program's text is kept whole.
        if (input.size() <= allowed || !m_box->isModified()) {
            m_known = input;
            return Acceptable;
        }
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
        m_known = input;
        return Acceptable;
    }

private:
    QLineEdit *m_box;
    int m_limit;
    // The text the box held before the change being validated.
    mutable QString m_known;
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
