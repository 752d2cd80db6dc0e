// korva.pkg_erro__mensagem_erro: the user's message for a raw error text.

#include "ServerFixture.h"

using namespace servertest;

namespace {

// The raw text travels as the bound parameter $1, so its quotes, line breaks and backslashes reach
// the function unescaped, and a null can be passed as well.
const char *kMensagem = "select korva.pkg_erro__mensagem_erro($1) mensagem";

// Compared whole with EXPECT_EQ, so a change of a single letter or accent in the routine's text
// has to be repeated here. It is a std::string so that a case can join it to a first line with +.
const std::string kDuplicado = "Registro já cadastrado. Não é permitido gravar dois registros com a mesma chave.";
// The parent side of a foreign key: the row to delete or update is still used elsewhere. The
// server words both sides as "violates foreign key constraint", so the rest of the text must tell
// this one from kInexistente.
const std::string kReferenciado =
    "Não é possível excluir ou alterar este registro, pois ele é utilizado por outros registros.";
// The child side of a foreign key: the row being written names a parent that does not exist.
const std::string kInexistente =
    "Registro relacionado não encontrado. O valor informado não existe no cadastro correspondente.";

class ErrorMessageTest : public ServerTest
{
protected:
    // Translates on the admin connection whichever login caused the error, so the rights of the
    // failing user play no part in the result.
    std::string mensagem(const std::string &raw)
    {
        return must(admin(), kMensagem, {raw}).value();
    }
};

TEST_F(ErrorMessageTest, TableOfTexts)
{
    struct Case
    {
        const char *raw;
        // Owns its text, because one case builds it at run time from a first line and kDuplicado.
        std::string expected;
    };
    // Severity words come in English and Portuguese, with or without a five-character code. For
    // example "ERRO:  P0001: Mensagem do servidor\nDETALHE:  ..." loses the severity, the code and
    // the later lines and leaves "Mensagem do servidor". Constraint errors are replaced by fixed
    // texts instead, and a check constraint keeps its name in the message.
    const Case cases[] = {
        {"ERROR:  A Ordem de Transferência 3 não possui itens.\n"
         "CONTEXT:  PL/pgSQL function korva_pcp.x(numeric) line 12 at RAISE\n"
         "SQL statement \"SELECT 1\"\n",
         "A Ordem de Transferência 3 não possui itens."},
        {"ERRO:  P0001: Mensagem do servidor\nDETALHE:  algum detalhe\nDICA:  uma dica", "Mensagem do servidor"},
        {"ERROR:  42501: O usuário X não tem permissão\nLOCATION:  exec_stmt_raise, pl_exec.c:3909",
         "O usuário X não tem permissão"},
        {"ORA-20001: Ordem bloqueada para alteração", "Ordem bloqueada para alteração"},
        {"FATAL:  terminating connection due to administrator command",
         "terminating connection due to administrator command"},
        {"ERROR:  syntax error at or near \"FROM\"\nLINE 1: SELECT FROM FROM\n               ^\n",
         "syntax error at or near \"FROM\""},
        {"ERROR:  duplicate key value violates unique constraint \"pk_x\"\nDETAIL:  Key (id)=(1) already exists.",
         kDuplicado},
        {"ERRO:  duplicar valor da chave viola a restrição de unicidade \"pk_x\"", kDuplicado},
        {"ERROR:  insert or update on table \"item\" violates foreign key constraint \"fk_item_produto\"\n"
         "DETAIL:  Key (sequencial_produto)=(999) is not present in table \"produto\".",
         kInexistente},
        {"ERROR:  update or delete on table \"produto\" violates foreign key constraint \"fk_item_produto\" on table \"item\"\n"
         "DETAIL:  Key (sequencial_produto)=(1) is still referenced from table \"item\".",
         kReferenciado},
        {"ERROR:  new row for relation \"ordem\" violates check constraint \"ck_ordem_situacao\"\n"
         "DETAIL:  Failing row contains (1, X).",
         "Valor inválido. O registro não atende à regra de validação ck_ordem_situacao."},
        // A message composed by the module around the server's text keeps its
        // own first line; the server's part is translated.
        {"Problemas ao Liberar a Ordem de Transferência !\r"
         "ERROR:  duplicate key value violates unique constraint \"pk_x\"\nDETAIL:  Key (id)=(1) already exists.",
         "Problemas ao Liberar a Ordem de Transferência !\n" + kDuplicado},
        {"Mensagem comum, sem prefixo.", "Mensagem comum, sem prefixo."},
        {"  ERROR:  texto com espaços  \n", "texto com espaços"},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the raw text identifies the one
    // that failed.
    for (const Case &c : cases)
        EXPECT_EQ(mensagem(c.raw), c.expected) << c.raw;

    // A null text must give null, not an empty message. The helper cannot ask this, since it takes
    // a std::string and returns a value.
    EXPECT_TRUE(must(admin(), kMensagem, {std::nullopt}).isNull());
}

// Real errors of this database, as libpq reports them, become the user's
// message.
TEST_F(ErrorMessageTest, RealServerErrors)
{
    // The cases below share this order and need it pending with product 1005, whose
    // sequencial_produto is 5, already on it.
    const int id = newOrder(2, 1, "P", {{"1005", "P", "50"}});
    const std::string sid = std::to_string(id);
    // Only the product in $2 decides the error: 5 is already on the order and breaks the unique
    // key, while 999 is no product and breaks the foreign key.
    const std::string insertItem =
        "INSERT INTO korva_pcp.ordem_transferencia_item"
        " (id_ordem_transferencia_item, id_ordem_transferencia, sequencial_produto, tipo_unidade, quantidade)"
        " VALUES (nextval('korva_pcp.sq_ordem_transferencia_item'), $1, $2, 'U', 1)";

    struct Case
    {
        // Chosen for each case because the login can be the cause of the error: ot_consulta is
        // refused the delete for lack of privilege.
        PGconn *connection;
        std::string statement;
        // Bound in order to $1, $2; empty for a statement without parameters.
        std::vector<Text> params;
        std::string expected;
    };
    const Case cases[] = {
        {admin(), insertItem, {sid, std::string("5")}, kDuplicado},
        {admin(), insertItem, {sid, std::string("999")}, kInexistente},
        {admin(), "DELETE FROM korva_ven.produto WHERE codigo_produto = '1005'", {}, kReferenciado},
        {admin(), "UPDATE korva_pcp.ordem_transferencia SET situacao = 'X' WHERE id_ordem_transferencia = $1", {sid},
         "Valor inválido. O registro não atende à regra de validação ck_ordem_transferencia_situacao."},
        {as("ot_consulta"), "DELETE FROM korva_pcp.ordem_transferencia WHERE id_ordem_transferencia = $1", {sid},
         "O usuário não tem permissão para esta operação."},
        {admin(), "SELECT korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia($1)", {sid},
         "A liberação da Ordem de Transferência " + sid +
             " não pode ser desfeita: somente uma Ordem de Transferência Liberada para Expedição, ou Expedida com "
             "operação A, pode voltar a Pendente. Situação atual: Pendente."},
    };
    for (const Case &c : cases) {
        // Uses run, not must, because the failure and its text are what the case is after.
        const Outcome failed = run(c.connection, c.statement, c.params);
        // Stops the test here, as a statement that went through, such as the delete of product
        // 1005, would change the data the other cases rely on.
        ASSERT_FALSE(failed.ok) << c.statement;
        EXPECT_EQ(mensagem(failed.error), c.expected) << failed.error;
    }
}

} // namespace
