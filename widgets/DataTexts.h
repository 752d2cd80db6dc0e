#pragma once

#include <QString>

namespace widgets {

// Fixed words that the module's statements write into the rows they return
// (situation names, reception states), shown in the user's language: a
// column or text control that opts in shows its values through shown().
// The catalogue holds them in the context "DataTexts".
class DataTexts
{
public:
    // The whole value when the catalogue has it; otherwise the value with each
    // of its blank-separated words that the catalogue has replaced ("ID: 7
    // ENTRADA: 01/02/2026 SITUAÇÃO: FECHADA"); other values as they are.
    static QString shown(const QString &value);
};

} // namespace widgets
