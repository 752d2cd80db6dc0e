#pragma once

#include <QString>

namespace widgets {

// Texts this layer shows to users, translatable (context "widgets::Texts").
class Texts
{
public:
    static QString invalidDate();      // "Data inválida"
    static QString invalidNumber(const QString &text);
    static QString unknownError();
    static QString noData();           // grid without rows: "<Sem dados para exibir>"
};

} // namespace widgets
