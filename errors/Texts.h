#pragma once

#include <QString>

namespace errors {

// Texts the error reporting shows to users, translatable (context "errors::Texts").
class Texts
{
public:
    static QString impressoraIndisponivel(); // the printout found no printer
    static QString perguntaReconectar();     // asked after the text of a lost connection
    static QString reconectado();
    static QString naoReconectou(const QString &motivo);
};

} // namespace errors
