/*
 * Supplies the lookup dialogs' messages and column captions, translated at the moment of each
 * call, so callers get the language installed at that time.
 */
#include "Texts.h"

#include <QCoreApplication>

namespace lookup {

QString Texts::informeSituacao()
{
    return QCoreApplication::translate("lookup::Texts", "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
}

QString Texts::erroNoFiltro()
{
    return QCoreApplication::translate("lookup::Texts", "Erro no filtro!");
}

QString Texts::campoResultadoInexistente(int position, int columns)
{
    return QCoreApplication::translate("lookup::Texts", "A coluna %1 não existe na pesquisa (ela tem %2 colunas).")
        .arg(position)
        .arg(columns);
}

QString Texts::tituloColuna(const QString &nome)
{
    static const char *const nomes[] = {
        QT_TRANSLATE_NOOP("lookup::Colunas", "Descrição"),
        QT_TRANSLATE_NOOP("lookup::Colunas", "Código"),
        QT_TRANSLATE_NOOP("lookup::Colunas", "Razão Social"),
    };
    // The comparison is exact, so a name in other letter case, such as "CÓDIGO", comes back
    // unchanged. fromUtf8 is needed for the accented letters.
    for (const char *n : nomes)
        if (nome == QString::fromUtf8(n))
            return QCoreApplication::translate("lookup::Colunas", n);
    return nome;
}

} // namespace lookup
