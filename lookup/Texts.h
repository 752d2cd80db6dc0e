#pragma once

#include <QString>

namespace lookup {

// Texts the lookup dialogs show to users, translatable (context "lookup::Texts").
class Texts
{
public:
    // The active/inactive filter with both boxes off.
    static QString informeSituacao();
    // A title-click ordering the server refused.
    static QString erroNoFiltro();
    // A caller asked for a column the statement does not have.
    static QString campoResultadoInexistente(int position, int columns);
};

} // namespace lookup
