#pragma once

#include "controls/ControlArray.h"
#include "controls/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The examination request windows: the seven station catalogues on tabs,
// the checked examinations listed on the left and written to the log book
// on save. Each window is a configuration of this one.
class ExamRequestWindow : public platform::Form
{
    Q_OBJECT
public:
    struct Design
    {
        const char *objectName;
        QString caption;
        QString panelTitle;
        QString listCaption;
        bool hasControlNumber;
    };

    QLineEdit *txtHospNo, *txtSname, *txtFname, *txtMname;
    // Only in the windows that show a control number; never sent.
    QLineEdit *txtControlNo = nullptr;
    QListWidget *lstAddExams;
    platform::ControlArray<QLabel> *lblExam;
    platform::ControlArray<QListWidget> *lstExams;
    QLabel *lblHeading;
    QPushButton *cmdSave, *cmdCancel;

    // The log-book statements of the requested lines, in order.
    QStringList saveStatements() const;

protected:
    explicit ExamRequestWindow(const Design &design);
    void Form_Load() override;
    void showEvent(QShowEvent *event) override;
    // The requesting doctor the log book receives.
    virtual QString requestingDoctor() const = 0;

private slots:
    void lblExam_Click(int Index);
    void lstExams_ItemCheck(QListWidgetItem *item);
    void lstAddExams_DblClick();
    void cmdSave_Click();
    void cmdCancel_Click();

private:
    void loadCatalogues();
};
