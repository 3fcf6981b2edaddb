#include "exam/DoctorLookup.h"

#include "codesearch/clsCodeSearch.h"
#include "controls/Controls.h"
#include "globals/Globals.h"
#include "runtime/Runtime.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace exam {

bool lookUpDoctor(QLineEdit *codeBox, QLineEdit *nameBox)
{
    if (!Globals::CodeSearch->SearchListing(QString(), codesearch::clsCodeSearch::Doctor))
        return false;
    const auto &doctor = Globals::CodeSearch->DoctorRecord;
    codeBox->setText(vb::Trim(doctor.ResultCode));
    nameBox->setText(vb::Trim(doctor.LastName) + QStringLiteral(", ") + vb::Trim(doctor.FirstName) + QLatin1Char(' ')
                     + vb::Trim(doctor.MiddleName));
    return true;
}

} // namespace exam

namespace exam {

QWidget *doctorRow(QWidget *parent, const QString &label, const char *codeName, const char *nameName,
                   const char *buttonName, QLineEdit *&codeBox, QLineEdit *&nameBox, QPushButton *&button)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(label, row));
    codeBox = platform::makeControl<QLineEdit>(row, codeName);
    codeBox->setReadOnly(true);
    codeBox->setMaximumWidth(90);
    nameBox = platform::makeControl<QLineEdit>(row, nameName);
    nameBox->setReadOnly(true);
    button = platform::makeControl<QPushButton>(row, buttonName, QStringLiteral("..."));
    button->setMaximumWidth(30);
    layout->addWidget(codeBox);
    layout->addWidget(nameBox, 1);
    layout->addWidget(button);
    return row;
}

} // namespace exam
