#pragma once

#include "controls/ControlArray.h"
#include "controls/Form.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace platform { class DatePicker; }

// The frame the report date dialogs share: a fixed, centred dialog, wide
// enough for its caption, whose button array cmdOptions holds "&OK"
// (element 0, pressed by Enter) and "&Cancel" (element 1, pressed by Esc).
class ReportDateForm : public platform::Form
{
    Q_OBJECT
public:
    explicit ReportDateForm(const char *name);

    // Which report the dialog serves; set before the dialog loads.
    void setReportType(const QString &type) { m_reportType = type; }
    QString ReportType() const { return m_reportType; }

    platform::ControlArray<QPushButton> cmdOptions{QStringLiteral("cmdOptions")};

protected:
    QLabel *addLabel(const char *name, const QString &text);
    platform::DatePicker *addDatePicker(const char *name);
    // Ends the body of the dialog with the button array.
    void addButtons();
    QVBoxLayout *body() const { return m_body; }

    virtual void cmdOptions_Click(int Index) = 0;

    // The steps of an OK: hourglass, PrepareReport, close the dialog, default
    // pointer, ShowReport.
    void printReport(const QString &database, const QString &file, const QStringList &values, bool groupTree,
                     const QString &caption);

    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_reportType;
    QVBoxLayout *m_body = nullptr;
    // Holds the dialog as wide as its caption: the window manager cuts a
    // caption short rather than widening a fixed dialog.
    QSpacerItem *m_captionRoom = nullptr;
};
