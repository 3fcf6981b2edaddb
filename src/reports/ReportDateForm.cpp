#include "reports/ReportDateForm.h"

#include "controls/BusyPointer.h"
#include "reports/ModFuncReports.h"
#include "runtime/Runtime.h"

#include <QApplication>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

ReportDateForm::ReportDateForm(const char *name)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(QStringLiteral("Report Date Entry"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Arial"), 9));
    m_body = new QVBoxLayout(this);
    m_body->setSizeConstraint(QLayout::SetFixedSize);
}

QLabel *ReportDateForm::addLabel(const char *name, const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    label->setFont(font);
    m_body->addWidget(label);
    return label;
}

QDateEdit *ReportDateForm::addDatePicker(const char *name)
{
    auto *picker = new QDateEdit(this);
    picker->setObjectName(QLatin1String(name));
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    picker->setCalendarPopup(true);
    m_body->addWidget(picker);
    return picker;
}

void ReportDateForm::addButtons()
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    const QStringList captions{QStringLiteral("&OK"), QStringLiteral("&Cancel")};
    for (int index = 0; index < captions.size(); ++index) {
        auto *button = new QPushButton(captions.at(index), this);
        button->setObjectName(QStringLiteral("cmdOptions_%1").arg(index));
        connect(button, &QPushButton::clicked, this, [this, index] { cmdOptions_Click(index); });
        row->addWidget(button);
        cmdOptions << button;
    }
    cmdOptions.at(0)->setDefault(true);
    setCancelButton(cmdOptions.at(1));
    m_body->addLayout(row);
}

void ReportDateForm::printReport(const QString &database, const QString &file, const QStringList &values,
                                 bool groupTree, const QString &caption)
{
    {
        const platform::BusyPointer busy;
        ModFunc::PrepareReport(database, vb::AppPath() + file, values);
        unloadMe();
    }
    ModFunc::ShowReport(groupTree, caption, false);
}

void ReportDateForm::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
