// The formatted export of the ticket pool: one text line per ticket in one of
// four layouts, numbers separated by blanks or dashes, with or without the
// ticket's place in the pool in front.
#pragma once

#include <QString>

// The layouts, in the order the export dialog lists them.
enum class ExportLayout { Blanks, Dashes, NumberedBlanks, NumberedDashes };
inline constexpr int ExportLayoutCount = 4;

// The name the export is saved under: ".txt" is appended unless the chosen
// name ends in ".Txt" or ".txt".
QString formatExportFileName(const QString &chosen);

// Writes every ticket of the pool, passed and failed, in pool order, as one
// line ended by CR LF: its numbers in plain decimal ("05" is 5), joined by
// blanks or dashes, after "N. " in the numbered layouts (a ticket without
// numbers gives "N."). A missing or empty pool gives an empty file. The
// target is written whole and replaces an existing file; on failure it stays
// as it was. Throws Exception when the pool cannot be read, the target cannot
// be written, or the target is the pool itself.
void FormatExportTickets(const QString &poolFile, ExportLayout layout, const QString &target);
