#pragma once

class QTextStream;
namespace data {
class Query;
}

namespace ResultTable {
// Prints the open query's rows as an aligned text table with a row count.
void print(QTextStream &out, data::Query &query);
}
