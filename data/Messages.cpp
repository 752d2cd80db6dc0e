/*
 * Builds the Portuguese texts that the data layer shows to users. Each function passes its own
 * source text through the local tr() at the time of the call and returns a finished QString;
 * nothing is stored, so the functions do not depend on one another. Caller values go in after the
 * translation, so a translated text must keep the same numbered markers. sqlRefused works in two
 * stages: it picks the phrase for the reason, then sets it into a sentence that gives the place.
 */
#include "Messages.h"

#include <QCoreApplication>

namespace data {

namespace {
// When no installed translator knows the text, translate() gives back the source text, so the
// Portuguese wording is what appears by default.
QString tr(const char *text)
{
    return QCoreApplication::translate("data::Messages", text);
}
} // namespace

QString Messages::recordChangedByOthers()
{
    return tr("O registro foi alterado ou excluído por outro usuário. Nenhuma alteração foi gravada.");
}

QString Messages::lockConflict()
{
    return tr("A Ordem de Transferência está sendo alterada por outro usuário. Tente novamente.");
}

QString Messages::statementTooLong()
{
    return tr("O servidor interrompeu a operação, que passou do tempo permitido. Nada foi gravado; tente novamente.");
}

QString Messages::unknownField(const QString &name)
{
    return tr("Campo '%1' não encontrado.").arg(name);
}

QString Messages::unknownParam(const QString &name)
{
    return tr("Parâmetro '%1' não encontrado.").arg(name);
}

QString Messages::unknownAlias(const QString &alias)
{
    return tr("Banco de dados '%1' não encontrado.").arg(alias);
}

QString Messages::noDatabase()
{
    return tr("A consulta não tem banco de dados.");
}

QString Messages::dataSetClosed()
{
    return tr("Operação não permitida com a consulta fechada.");
}

QString Messages::dataSetEmpty()
{
    return tr("Operação não permitida em uma consulta vazia.");
}

QString Messages::noResultRows()
{
    return tr("O comando não devolve registros.");
}

QString Messages::emptyStatement()
{
    return tr("Não há comando SQL para executar.");
}

QString Messages::paramsWhileConnected()
{
    return tr("Os parâmetros da conexão só podem ser trocados com a conexão fechada.");
}

QString Messages::transactionActive()
{
    return tr("Já existe uma transação ativa.");
}

QString Messages::transactionRolledBack()
{
    return tr("A transação falhou e foi desfeita. Nenhuma alteração foi gravada.");
}

QString Messages::noUpdateObject()
{
    return tr("A consulta não tem comandos de atualização.");
}

QString Messages::noUpdateStatement(const QString &kind)
{
    return tr("Não há comando de %1 para gravar a alteração.").arg(kind);
}

QString Messages::updateParamNoField(const QString &name)
{
    return tr("O parâmetro '%1' do comando de atualização não corresponde a nenhum campo.").arg(name);
}

QString Messages::invalidValue(const QString &value, const QString &typeName)
{
    // Both values go in with one arg() call, which replaces the markers in a single pass: a value
    // that itself holds "%2" is shown as typed. With two chained calls the second would replace
    // that marker too.
    return tr("'%1' não é um valor %2 válido.").arg(value, typeName);
}

QString Messages::invalidHandle()
{
    return tr("A conexão recebida não está aberta.");
}

QString Messages::textNotInEncoding(const QString &encoding)
{
    return tr("O texto tem caracteres que a codificação da conexão (%1) não representa.").arg(encoding);
}

QString Messages::locateArguments()
{
    return tr("O número de valores não corresponde ao número de campos da pesquisa.");
}

QString Messages::sqlRefused(SqlRefusal reason, int line, int column, int limit)
{
    QString what;
    // There is no default case, so a compiler that checks enum switches can point out a reason
    // added without a phrase.
    switch (reason) {
    case SqlRefusal::NulCharacter:
        what = tr("caractere nulo (NUL) no texto");
        break;
    case SqlRefusal::UnterminatedString:
        what = tr("texto entre apóstrofos sem o apóstrofo final");
        break;
    case SqlRefusal::UnterminatedQuotedName:
        what = tr("nome entre aspas sem as aspas finais");
        break;
    case SqlRefusal::UnterminatedComment:
        what = tr("comentário /* sem o */ final");
        break;
    case SqlRefusal::UnbalancedParenthesis:
        what = tr("parêntese sem o par correspondente");
        break;
    case SqlRefusal::TooDeep:
        // The one phrase that uses limit; a caller that leaves it out gets the default 0 in the
        // text.
        what = tr("mais de %1 níveis de parênteses, subconsultas ou CASE aninhados").arg(limit);
        break;
    case SqlRefusal::ForeignLiteral:
        what = tr("literal que não é do dialeto Oracle (E'...', B'...', X'...', U&'...' ou $...$)");
        break;
    case SqlRefusal::ForeignCharacter:
        what = tr("caractere que não pode iniciar um nome no dialeto Oracle");
        break;
    case SqlRefusal::TextAfterBlockEnd:
        what = tr("texto depois do END; do bloco");
        break;
    case SqlRefusal::BlockWithoutEnd:
        what = tr("bloco BEGIN sem END;");
        break;
    case SqlRefusal::OuterJoinMark:
        what = tr("(+) que não se refere a uma só tabela do FROM em uma condição sem OR");
        break;
    }
    return tr("SQL não traduzido (linha %1, coluna %2): %3.").arg(line).arg(column).arg(what);
}

QString Messages::connectionLost()
{
    return tr("A conexão com o banco de dados foi perdida.");
}

QString Messages::connectionLostDuringOperation()
{
    return tr("A conexão com o banco de dados foi perdida durante a operação. A operação não foi concluída e "
              "nada dela foi gravado.");
}

} // namespace data
