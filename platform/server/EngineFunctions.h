#pragma once

#include <QDate>
#include <QString>
#include <optional>

struct sqlite3;

namespace server {

// The server functions the statements and procedure files call, registered
// on each connection: GetDate(), mdy(text), isnull(a, b), len(text), the
// Unicode-aware upper(text)/lower(text), QUINSET's fn_GetLastControlNum(date),
// and SampleDate(text) for the seed.
void registerEngineFunctions(sqlite3 *db);

// A date (and time) as the program writes it ("mm/dd/yyyy", "mm/dd/yyyy
// hh:mm AM", "yyyy-mm-dd hh:mm:ss", ...) as ISO text "yyyy-mm-dd hh:mm:ss";
// nothing when it is no day of the calendar or no time of the clock.
std::optional<QString> isoFromProgramDate(const QString &text);

// The day the sample visits and postings lead up to: today, or the day set
// in VELMORA_SAMPLE_DAY (yyyy-mm-dd) so that tests see the same rows on any day.
QDate sampleDay();

} // namespace server
