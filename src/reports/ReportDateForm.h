#pragma once

#include "controls/Form.h"

#include <QList>
#include <QStringList>

class QDateEdit;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The frame the report date dialogs share: a fixed, centred dialog whose
// button array cmdOptions holds "&OK" (element 0, pressed by Enter) and
// "&Cancel" (element 1, pressed by Esc).
class ReportDateForm : public platform::Form
{
    Q_OBJECT
public:
    explicit ReportDateForm(const char *name);

    // Which report the dialog serves; set before the dialog loads.
    void setReportType(const QString &type) { m_reportType = type; }
    QString ReportType() const { return m_reportType; }

    QList<QPushButton *> cmdOptions;

protected:
    QLabel *addLabel(const char *name, const QString &text);
    QDateEdit *addDatePicker(const char *name);
    // Ends the body of the dialog with the button array.
    void addButtons();
    QVBoxLayout *body() const { return m_body; }

    virtual void cmdOptions_Click(int Index) = 0;

    // The steps of an OK: hourglass, PrepareReport, close the dialog, default
    // pointer, ShowReport.
    void printReport(const QString &database, const QString &file, const QStringList &values, bool groupTree,
                     const QString &caption);

    void showEvent(QShowEvent *event) override;

private:
    QString m_reportType;
    QVBoxLayout *m_body;
};
