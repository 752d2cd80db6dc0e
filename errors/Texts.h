#pragma once

#include <QString>

namespace errors {

// Texts the error reporting shows to users, translatable (context "errors::Texts").
class Texts
{
public:
    static QString impressoraIndisponivel(); // the printout found no printer
};

} // namespace errors
