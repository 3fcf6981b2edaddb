/*
 * Prints a charge slip by preparing ChargeSlip.rpt from the application folder with the hospital
 * name and address, the slip number, the trimmed ID number and the slip type, then showing it.
 */
#include "charges/ChargeSlip.h"

#include "globals/Globals.h"
#include "reports/ModFuncReports.h"
#include "runtime/Runtime.h"

#include "controls/BusyPointer.h"

namespace charges {

void PrintChargeSlip(const QString &chargeSlipNo, const QString &idNum, const QString &slipType)
{
    {
        // The busy pointer covers only the preparation and ends at the closing brace, before the
        // viewer opens.
        platform::BusyPointer busy;
        ModFunc::PrepareReport(QStringLiteral("QuinSet"), vb::AppPath() + QStringLiteral("\\ChargeSlip.rpt"),
                               {Globals::HospitalName, Globals::HospitalAddress, chargeSlipNo, vb::Trim(idNum), slipType});
    }
    ModFunc::ShowReport(false, QStringLiteral("Chargelip Printing..."), false);
}

} // namespace charges
