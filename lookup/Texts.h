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
    // A column of a lookup statement as the user reads it: the statements
    // name their columns in Portuguese ("Descrição", "Código"), and these
    // names are translated (context "lookup::Colunas"); any other name is
    // shown as it is.
    static QString tituloColuna(const QString &nome);
};

} // namespace lookup
