#pragma once

#include "Messages.h"

#include <QStringView>

namespace data {

// Throws DatabaseError for Oracle-dialect SQL the translation does not take,
// naming the line and column (both from 1) of the offset pos of text.
[[noreturn]] void refuseSql(QStringView text, qsizetype pos, Messages::SqlRefusal reason, int limit = 0);

} // namespace data
