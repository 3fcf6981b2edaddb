#pragma once

#include <QDateTimeEdit>

namespace platform {

// A date (or time) box with the old picker's custom formats: "mm/dd/yyyy" and
// "MM/dd/yyyy" are month/day/year, "hh:mm tt" and "h:mm tt" hour:minute AM/PM.
// A date is taken as the clerk types it, with its separators ("01/01/2023")
// or without them ("01012023"). Date formats drop a calendar down.
// Coming in from the keyboard chooses the whole date, so a date typed then
// replaces it from its first part, wherever Tab or Shift+Tab left the cursor.
// A time box needs the date-and-time editor: a date-only editor drops the
// hour and minute sections of any format given to it.
class DatePicker : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit DatePicker(QWidget *parent = nullptr);

    QString CustomFormat() const { return m_customFormat; }
    void setCustomFormat(const QString &format);

    QDateTime Value() const { return dateTime(); }
    void setValue(const QDateTime &value) { setDateTime(value); }
    // A date alone is that day at midnight.
    void setValue(const QDate &value) { setDateTime(QDateTime(value, QTime(0, 0))); }

    // The Qt display format for one of the old custom formats.
    static QString qtFormat(const QString &customFormat);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QString m_customFormat;
    // The last digit filled its section and moved on to the next one.
    bool m_movedOn = false;
    // The whole date is chosen and nothing has been typed since.
    bool m_wholeChosen = false;
};

} // namespace platform
