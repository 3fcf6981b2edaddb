#pragma once

#include <QString>

namespace charges {

// Slip types of the charge slip.
inline const QString PackageSlip = QStringLiteral("0");
inline const QString ItemSlip = QStringLiteral("1");

// Prepares "\ChargeSlip.rpt" for a posting's slip number and ID number and
// shows it; returns when the viewer closes.
void PrintChargeSlip(const QString &chargeSlipNo, const QString &idNum, const QString &slipType);

} // namespace charges
