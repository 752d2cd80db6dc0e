// The Oracle-dialect translation: each rule on its own, the cases that trip a
// naive text replacement (markers inside strings and comments, nesting, layout),
// and the texts the screens build (lookup wrapper, criteria lines, blocks).
#include <data/OracleDialect.h>

#include <gtest/gtest.h>

#include <ostream>

using data::OracleDialect;

namespace {

// The sources hold accented names such as "Descrição" as UTF-8 bytes. Decoding them explicitly
// keeps the result independent of the locale.
QString q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// One row of the tables below: a text, the exact translation expected and its parameters. The
// members are filled by position, so their order here is the order in each Case{...}, and a new
// member belongs at the end.
struct Case {
    // Becomes part of the test's name through caseName(), so it may hold only letters, digits and
    // underscores and must be unique within its suite; GoogleTest rejects other names.
    const char *name;
    // Must translate to exactly one statement that is not a block. Texts with BEGIN ... END are
    // tested further down, where several statements can be expected.
    const char *oracle;
    // Compared character by character, so blanks and line breaks count too. When "from dual" goes
    // after a line comment, the line break has to stay: in "select 1 -- one\nfrom dual where 1 =
    // 0" the WHERE would otherwise become part of the comment.
    const char *postgres;
    // One entry for each $n, in order and in capitals, with repetitions kept: :Codigo, :OUTRO and
    // :CODIGO become $1, $2 and $3 with the names CODIGO, OUTRO, CODIGO. A caller that binds by
    // position finds the name for $n at index n - 1.
    QStringList params;
};

// GoogleTest finds this overload by the argument's type and uses it when it prints a parameter.
// Without it the struct would be shown as raw bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// Holds no state of its own. Each table below is instantiated on this one suite under its own
// prefix, so a new group of rules needs only another table and no new test body.
class SingleStatement : public ::testing::TestWithParam<Case>
{
};

// Several expected texts keep a difference in meaning between the two databases. Oracle's DECODE
// treats two nulls as equal, hence IS NOT DISTINCT FROM in place of =. Its || skips nulls and an
// empty string is null, hence CONCAT, which skips nulls, inside NULLIF(..., ''). Its LIKE has no
// escape character unless one is named, while PostgreSQL takes the backslash, hence ESCAPE ''.
TEST_P(SingleStatement, Translates)
{
    // The reference stays valid for the whole test, since GoogleTest keeps the parameter until the
    // test is over.
    const Case &c = GetParam();
    // Uses translate() and not translateCached(), so no case can be answered from the result of an
    // earlier one.
    const data::Translation t = OracleDialect::translate(q(c.oracle));
    ASSERT_FALSE(t.isBlock);
    // Has to stop the test on failure: the lines below read statements[0], which an empty list
    // does not have.
    ASSERT_EQ(t.statements.size(), 1);
    // Compared as std::string, so a failure prints both texts as UTF-8 with their line breaks,
    // which makes a difference in a long statement easier to find.
    EXPECT_EQ(t.statements[0].sql.toStdString(), std::string(c.postgres));
    EXPECT_EQ(t.statements[0].paramNames, c.params);
}

// Gives each case its own name in place of a running number, so a single one can be picked with a
// filter, such as Decode/SingleStatement.Translates/PairsWithoutDefault.
std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

// Stands for "no parameters" in the tables. It has to be defined above them, because the tables
// are built during static initialization, which runs in the order of definition within a file.
const QStringList none;

// --- parameters --------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(Parameters, SingleStatement, ::testing::Values(
    Case{"OneNumberPerOccurrenceNamesUpperCased",
         "select * from t where a = :Codigo and b = :OUTRO and c = :CODIGO",
         "select * from t where a = $1 and b = $2 and c = $3",
         {"CODIGO", "OUTRO", "CODIGO"}},
    Case{"IsNullGivesTheParameterAType",
         "select 1 from t where :A is null or c = :A",
         "select 1 from t where CAST($1 AS text) is null or c = $2",
         {"A", "A"}},
    Case{"PositionalName",
         "select korva.pkg_erro.mensagem_erro(:1) mensagem from dual",
         "select korva.pkg_erro__mensagem_erro($1) mensagem",
         {"1"}},
    Case{"NeverInsideStringsQuotedNamesOrComments",
         "select ':X', \"a:B\" from t -- :Y\nwhere x = :Z /* :W */ and y = 'it''s :V'",
         "select ':X', \"a:B\" from t -- :Y\nwhere x = $1 /* :W */ and y = 'it''s :V'",
         {"Z"}},
    Case{"AdjacentToPunctuation",
         "select * from t where (a=:A)and b in(:B,:C)",
         "select * from t where (a=$1)and b in($2,$3)",
         {"A", "B", "C"}}
), caseName);

// --- SYSDATE, DUAL, NVL, sequences, routines, identifiers ----------------------

INSTANTIATE_TEST_SUITE_P(Functions, SingleStatement, ::testing::Values(
    Case{"SysdateFromDual",
         "SELECT SYSDATE \"Data\" FROM DUAL",
         "SELECT CAST(date_trunc('second', statement_timestamp()) AS timestamp(0)) \"Data\"",
         none},
    Case{"DualWithAliasAndFollowingWhere",
         "select 'DUAL' x from dual d\nwhere 1 = 0",
         "select 'DUAL' x\nwhere 1 = 0",
         none},
    Case{"DualInSubqueryAndUnion",
         "select (select sysdate from dual) d from t union all select SYSDATE from dual\norder by 1",
         "select (select CAST(date_trunc('second', statement_timestamp()) AS timestamp(0))) d from t union all select "
         "CAST(date_trunc('second', statement_timestamp()) AS timestamp(0))\norder by 1",
         none},
    Case{"DualAfterALineComment",
         "select 1 -- one\nfrom dual where 1 = 0",
         "select 1 -- one\n where 1 = 0",
         none},
    Case{"TableNamedLikeDualStays",
         "select * from dual_table",
         "select * from dual_table",
         none},
    Case{"NvlWithBlankBeforeParenthesis",
         "select NVL (a, 0), nvl(b,c) from t",
         "select COALESCE (a, '0'), COALESCE(b,c) from t",
         none},
    Case{"PermissionFlags",
         "SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, NVL(korva.pkg_korva.get_NO_UPDATE,0) NO_UPDATE, "
         "NVL(korva.pkg_korva.get_NO_DELETE,0) NO_DELETE from DUAL",
         "SELECT COALESCE(korva.pkg_korva__get_no_insert(),'0') NO_INSERT, COALESCE(korva.pkg_korva__get_no_update(),'0') "
         "NO_UPDATE, COALESCE(korva.pkg_korva__get_no_delete(),'0') NO_DELETE",
         none},
    Case{"PackageFunctionInWhere",
         "SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA",
         "SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = korva.pkg_korva__get_empresa()",
         none},
    Case{"TwoPartFunctionNeedsNoChange",
         "SELECT 1 FROM KORVA_FIS.EMPRESA WHERE KORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1",
         "SELECT 1 FROM KORVA_FIS.EMPRESA WHERE KORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1",
         none},
    Case{"NextvalAndCurrval",
         "SELECT KORVA_PCP.SQ_ORDEM_TRANSFERENCIA.NEXTVAL SEQUENCIAL, SQ_X.currval FROM DUAL",
         "SELECT nextval('korva_pcp.sq_ordem_transferencia') SEQUENCIAL, currval('sq_x')",
         none},
    Case{"TableFunction",
         "SELECT PPL.* \nFROM TABLE(KORVA_VEN.PKG_TABELA_PRECO.PPL_TABELA_PRECO(:SEQ_TABELA_PRECO,\n:DATA)) PPL     ",
         "SELECT PPL.* \nFROM korva_ven.pkg_tabela_preco__ppl_tabela_preco($1,\n$2) PPL     ",
         {"SEQ_TABELA_PRECO", "DATA"}},
    Case{"CapitalQuotedIdentifiersLoweredMixedCaseKept",
         "select \"CODIGO\", t.\"RAZAO_SOCIAL\", x \"Descrição\", y \"Data\", z \"DESCRIÇÃO\" from t",
         "select \"codigo\", t.\"razao_social\", x \"Descrição\", y \"Data\", z \"descrição\" from t",
         none},
    Case{"KeywordsInsideStringsAndCommentsStay",
         "select 'NVL(a,b) || SYSDATE FROM DUAL (+)' /* DECODE(x,1,2) */ from t -- a || b",
         "select 'NVL(a,b) || SYSDATE FROM DUAL (+)' /* DECODE(x,1,2) */ from t -- a || b",
         none},
    Case{"MinusBecomesExcept",
         "select a from t minus select a from u",
         "select a from t except select a from u",
         none}
), caseName);

// --- DECODE ---------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(Decode, SingleStatement, ::testing::Values(
    Case{"PairsWithoutDefault",
         "SELECT DECODE(OTI.TIPO_UNIDADE, 'U','UN','P','KG') TIPO_UNIDADE_MEDIDA FROM T OTI",
         "SELECT CASE WHEN OTI.TIPO_UNIDADE IS NOT DISTINCT FROM 'U' THEN 'UN' WHEN OTI.TIPO_UNIDADE IS NOT DISTINCT "
         "FROM 'P' THEN 'KG' END TIPO_UNIDADE_MEDIDA FROM T OTI",
         none},
    Case{"DefaultAndParameterSubject",
         "select * from t where c = DECODE(:CODIGO_EMPRESA, 0, t.c, :CODIGO_EMPRESA)",
         "select * from t where c = CASE WHEN $1 IS NOT DISTINCT FROM 0 THEN t.c ELSE $2 END",
         {"CODIGO_EMPRESA", "CODIGO_EMPRESA"}},
    Case{"NullSearchValueMatchesNull",
         "select DECODE(x, NULL, 'vazio', 'cheio') from t",
         "select CASE WHEN x IS NOT DISTINCT FROM NULL THEN 'vazio' ELSE 'cheio' END from t",
         none},
    Case{"NestedInSubjectAndResults",
         "select DECODE(NVL(a,0),0,(DECODE(b,1,2) * c), d) from t",
         "select CASE WHEN COALESCE(a,'0') IS NOT DISTINCT FROM 0 THEN (CASE WHEN b IS NOT DISTINCT FROM 1 THEN 2 END * c) "
         "ELSE d END from t",
         none},
    Case{"CommasInsideArgumentsAndStrings",
         "select DECODE(NVL(a, b), 'x,y', g(1, 2)) from t",
         "select CASE WHEN COALESCE(a, b) IS NOT DISTINCT FROM 'x,y' THEN g(1, 2) END from t",
         none},
    Case{"SubjectOtherThanAPureExpressionIsEvaluatedOnce",
         "select DECODE(f(a), 1, 'um', 2, 'dois') from t",
         "select (SELECT CASE WHEN ot_decode_1.ot_value IS NOT DISTINCT FROM 1 THEN 'um' WHEN ot_decode_1.ot_value IS NOT "
         "DISTINCT FROM 2 THEN 'dois' END FROM (SELECT f(a)) AS ot_decode_1(ot_value)) from t",
         none},
    Case{"ResultsAfterATextResultAreTexts",
         "select DECODE(x, 1, 'um', 2, 2, n) from t",
         "select CASE WHEN x IS NOT DISTINCT FROM 1 THEN 'um' WHEN x IS NOT DISTINCT FROM 2 THEN public.to_char(2) ELSE "
         "public.to_char(n) END from t",
         none},
    Case{"OneArgumentPerLineKeepsTheLines",
         "DECODE(OT.SITUACAO_RECEPCAO,\n       'A',\n       'ABERTA',\n       'ENCERRADA') SITUACAO_RECEPCAO",
         "CASE WHEN OT.SITUACAO_RECEPCAO IS NOT DISTINCT FROM\n       'A' THEN\n       'ABERTA' ELSE\n       'ENCERRADA' END "
         "SITUACAO_RECEPCAO",
         none}
), caseName);

// --- || ----------------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(Concatenation, SingleStatement, ::testing::Values(
    Case{"ChainBecomesOneConcat",
         "SELECT CODIGO_EMPRESA,\n       '(' ||  TO_CHAR(CODIGO_EMPRESA, '09') || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL\n"
         "       FROM KORVA_FIS.EMPRESA",
         "SELECT CODIGO_EMPRESA,\n       NULLIF(CONCAT('(',  public.TO_CHAR(CODIGO_EMPRESA, '09'), ') ', "
         "public.to_char(RAZAO_SOCIAL)), '') "
         "RAZAO_SOCIAL\n       FROM KORVA_FIS.EMPRESA",
         none},
    Case{"OperandsAcrossLinesAndSubqueryOperand",
         "select OT.SEQ || ' - ' ||\n  (SELECT T.NOME FROM T WHERE T.ID = OT.SEQ) NOME from OT",
         "select NULLIF(CONCAT(public.to_char(OT.SEQ), ' - ',\n  public.to_char((SELECT T.NOME FROM T WHERE T.ID = OT.SEQ))), '') "
         "NOME from OT",
         none},
    Case{"ArithmeticOperandsAndComparison",
         "select 1 from t where a + 1 || 'x' = b || c",
         "select 1 from t where NULLIF(CONCAT(public.to_char(a + 1), 'x'), '') = NULLIF(CONCAT(public.to_char(b), "
         "public.to_char(c)), '')",
         none},
    Case{"DecodeAndCaseOperands",
         "select 'ID: ' || DECODE(a, 1, 'um') || CASE WHEN b = 1 THEN 'x' END || :P from t",
         "select NULLIF(CONCAT('ID: ', public.to_char(CASE WHEN a IS NOT DISTINCT FROM 1 THEN 'um' END), "
         "public.to_char(CASE WHEN b = 1 THEN 'x' END), public.to_char($1)), '') from t",
         {"P"}},
    Case{"LineCommentBeforeOperatorKeepsItsLine",
         "select a -- first\n|| b from t",
         "select NULLIF(CONCAT(public.to_char(a), -- first\n public.to_char(b)), '') from t",
         none}
), caseName);

// --- LIKE, DELETE ----------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(LikeAndDelete, SingleStatement, ::testing::Values(
    Case{"LikeGetsNoEscapeCharacter",
         "select * from korva.korva_session where name like '*BDE*%' order by n_value",
         "select * from korva.korva_session where name like '*BDE*%' ESCAPE '' order by n_value",
         none},
    Case{"NotLikeWithPatternExpression",
         "select * from t where Upper(\"Descrição\") NOT LIKE '%' || :VALOR || '%' and b = 1",
         "select * from t where Upper(\"Descrição\") NOT LIKE NULLIF(CONCAT('%', public.to_char($1), '%'), '') "
         "ESCAPE '' and b = 1",
         {"VALOR"}},
    Case{"ExistingEscapeKept",
         "select * from t where a like 'x!%%' escape '!'",
         "select * from t where a like 'x!%%' escape '!'",
         none},
    Case{"DeleteWithoutFrom",
         "delete korva.korva_session where name like '*BDE*%'",
         "delete from korva.korva_session where name like '*BDE*%' ESCAPE ''",
         none},
    Case{"DeleteWithFromStays",
         "delete from KORVA_PCP.ORDEM_TRANSFERENCIA\nwhere\n  ID_ORDEM_TRANSFERENCIA = :OLD_ID_ORDEM_TRANSFERENCIA",
         "delete from KORVA_PCP.ORDEM_TRANSFERENCIA\nwhere\n  ID_ORDEM_TRANSFERENCIA = $1",
         {"OLD_ID_ORDEM_TRANSFERENCIA"}}
), caseName);

// --- (+) outer joins -----------------------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(OuterJoin, SingleStatement, ::testing::Values(
    Case{"OnlyConditionMovesToOn",
         "SELECT OT.ID FROM KORVA_PCP.ORDEM_TRANSFERENCIA OT, KORVA_MAT.NOTA_SAIDA NS\n"
         "          WHERE OT.TRANSF_SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO(+)",
         "SELECT OT.ID FROM KORVA_PCP.ORDEM_TRANSFERENCIA OT LEFT JOIN KORVA_MAT.NOTA_SAIDA NS ON "
         "OT.TRANSF_SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",
         none},
    Case{"ConditionWithoutMarkStaysInWhere",
         "SELECT /*PRG#271*/ PL.DESCONTO\nFROM KORVA_VEN.PROMOCAO P\n, KORVA_VEN.PROMOCAO_LINHA PL\n"
         ", korva_ven.promocao_representante pr\nWHERE P.ID_PROMOCAO             = PL.ID_PROMOCAO\n"
         "AND pr.id_promocao (+)        = p.id_promocao\n"
         "AND :codigo_representante    = NVL(pr.codigo_representante,:codigo_representante)\nAND P.ativa = 1",
         "SELECT /*PRG#271*/ PL.DESCONTO\nFROM KORVA_VEN.PROMOCAO P\nCROSS JOIN KORVA_VEN.PROMOCAO_LINHA PL\n"
         "LEFT JOIN korva_ven.promocao_representante pr ON pr.id_promocao        = p.id_promocao\n"
         "WHERE P.ID_PROMOCAO             = PL.ID_PROMOCAO\n"
         "AND $1    = COALESCE(pr.codigo_representante,$2)\nAND P.ativa = 1",
         {"CODIGO_REPRESENTANTE", "CODIGO_REPRESENTANTE"}},
    Case{"FirstConditionRemovedAndOuterItemListedFirst",
         "select * from tipo_tabela tp, tabela_preco tab where tp.id_tipo_tabela(+) = tab.id_tipo_tabela "
         "and tp.ativo (+) = 1 and tab.sequencial_tabela_preco = :TABELA",
         "select * from tabela_preco tab left join tipo_tabela tp on tp.id_tipo_tabela = tab.id_tipo_tabela and "
         "tp.ativo = 1 where tab.sequencial_tabela_preco = $1",
         {"TABELA"}},
    Case{"ChainOfOuterJoinsInDependencyOrder",
         "SELECT * FROM C, B, A WHERE C.ID(+) = B.C_ID AND A.X = 1 AND B.ID(+) = A.B_ID",
         "SELECT * FROM A LEFT JOIN B ON B.ID = A.B_ID LEFT JOIN C ON C.ID = B.C_ID WHERE A.X = 1",
         none},
    Case{"BetweenAndIsNotAConjunctSeparator",
         "select * from a, b where a.d between :X and :Y and a.id = b.id (+)",
         "select * from a left join b on a.id = b.id where a.d between $1 and $2",
         {"X", "Y"}},
    Case{"InnerSubqueryOfABiggerSelect",
         " SELECT TMP.*\n   FROM (SELECT OT.ID,\n                NS.NOTA_SAIDA\n"
         "           FROM KORVA_PCP.ORDEM_TRANSFERENCIA OT, KORVA_MAT.NOTA_SAIDA NS\n"
         "          WHERE OT.TRANSF_SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO(+)) TMP\n"
         "  WHERE ((:PERIODO = 0) OR\n        (:PERIODO = 1 AND TMP.DATA BETWEEN :DATA_INICIAL AND\n        :DATA_FINAL))\n"
         "order by id_ordem_transferencia",
         " SELECT TMP.*\n   FROM (SELECT OT.ID,\n                NS.NOTA_SAIDA\n"
         "           FROM KORVA_PCP.ORDEM_TRANSFERENCIA OT LEFT JOIN KORVA_MAT.NOTA_SAIDA NS ON "
         "OT.TRANSF_SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO) TMP\n"
         "  WHERE (($1 = 0) OR\n        ($2 = 1 AND TMP.DATA BETWEEN $3 AND\n        $4))\n"
         "order by id_ordem_transferencia",
         {"PERIODO", "PERIODO", "DATA_INICIAL", "DATA_FINAL"}},
    Case{"TableNameWithoutAliasAsQualifier",
         "select * from korva_ven.produto, korva_ven.linha where produto.linha = linha.id(+)",
         "select * from korva_ven.produto left join korva_ven.linha on produto.linha = linha.id",
         none}
), caseName);

// --- the texts the screens build ---------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(ScreenTexts, SingleStatement, ::testing::Values(
    Case{"SubqueryWithoutAliasGetsOne",
         "SELECT /*PRG# 0000*/ * FROM (\nSELECT CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA\n) ORDER BY RAZAO_SOCIAL",
         "SELECT /*PRG# 0000*/ * FROM (\nSELECT CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA\n) AS sub_1 ORDER BY RAZAO_SOCIAL",
         none},
    Case{"LookupWrapperWithSearchAndOrder",
         "SELECT * FROM (\n"
         "SELECT /*PRG# 0000*/ P.DESCRICAO \"Descrição\", P.CODIGO_PRODUTO \"Código\" FROM KORVA_VEN.PRODUTO P "
         "WHERE P.ATIVO = 1 ORDER BY P.DESCRICAO\n"
         ")\n/* Clausula WHERE */\nWHERE Upper(\"Descrição\") LIKE :PESQUISA\n/* Clausula ORDER BY */\nORDER BY \"Código\"",
         "SELECT * FROM (\n"
         "SELECT /*PRG# 0000*/ P.DESCRICAO \"Descrição\", P.CODIGO_PRODUTO \"Código\" FROM KORVA_VEN.PRODUTO P "
         "WHERE P.ATIVO = 1 ORDER BY P.DESCRICAO\n"
         ") AS sub_1\n/* Clausula WHERE */\nWHERE Upper(\"Descrição\") LIKE $1 ESCAPE ''\n/* Clausula ORDER BY */\n"
         "ORDER BY \"Código\"",
         {"PESQUISA"}},
    Case{"CriteriaLines",
         "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL\n  FROM KORVA_FIS.EMPRESA\n/* Clausula WHERE */\nWHERE \n"
         "  \"CODIGO_EMPRESA\" = 10\nOR  \"RAZAO_SOCIAL\" LIKE '%a''b%'\nAND  \"CGC\" IS NULL \n"
         "/* Clausula ORDER BY */\nORDER BY \"RAZAO_SOCIAL\" DESC",
         "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL\n  FROM KORVA_FIS.EMPRESA\n/* Clausula WHERE */\nWHERE \n"
         "  \"codigo_empresa\" = 10\nOR  \"razao_social\" LIKE '%a''b%' ESCAPE ''\nAND  \"cgc\" IS NULL \n"
         "/* Clausula ORDER BY */\nORDER BY \"razao_social\" DESC",
         none},
    Case{"CrLfLineBreaksKept",
         "SELECT SYSDATE \"Data\"\r\n  FROM KORVA_FIS.EMPRESA\r\n WHERE CODIGO_EMPRESA = :E\r\n",
         "SELECT CAST(date_trunc('second', statement_timestamp()) AS timestamp(0)) \"Data\"\r\n  FROM KORVA_FIS.EMPRESA\r\n WHERE CODIGO_EMPRESA = "
         "$1\r\n",
         {"E"}}
), caseName);

// A text with nothing to translate comes back byte for byte.
TEST(OracleDialect, PlainTextIsKeptByteForByte)
{
    // Chosen for what a rebuilt text would easily lose: a tab between values, a comment after the
    // last token, mixed line endings, and blank lines and spaces at the very end. The name
    // ORDEM_TRANSFERENCIA_ITEM also has to keep its capitals, since only quoted names are lowered.
    const QString text = q(
        "insert into KORVA_PCP.ORDEM_TRANSFERENCIA_ITEM\n"
        "(ID_ORDEM_TRANSFERENCIA_ITEM, ID_ORDEM_TRANSFERENCIA,SEQUENCIAL_PRODUTO)\n"
        "values\n"
        "(1, 2,\t3) -- trailing comment\n"
        "/* Clausula WHERE */\r\n\r\n  ");
    const data::Translation t = OracleDialect::translate(text);
    // Stops here if the trailing comment and blank lines were taken for a second statement or if
    // nothing came back, as the next line reads the first entry.
    ASSERT_EQ(t.statements.size(), 1);
    EXPECT_EQ(t.statements[0].sql, text);
}

// --- anonymous blocks ------------------------------------------------------------------

TEST(OracleDialectBlock, EachStatementRunsOnItsOwnWithItsOwnParameters)
{
    // The text has irregular spacing on purpose: two blanks after BEGIN, none between a semicolon
    // and NULL or END. It mixes a routine call without parentheses, a DELETE without FROM, an
    // UPDATE and an empty NULL statement.
    const data::Translation t = OracleDialect::translate(
        q("BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  "
          "DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO WHERE CODIGO_EMPRESA = :E;"
          "  update t set a = :B, b = :E; NULL;END;"));
    ASSERT_TRUE(t.isBlock);
    // Four statements go in and three come out, because NULL; does nothing in a block and yields
    // no statement.
    ASSERT_EQ(t.statements.size(), 3);
    // A bare routine name has to gain parentheses to be a call in PostgreSQL. Package and routine
    // are joined with two underscores, as PostgreSQL has schemas but no packages, and the whole
    // name is lowered.
    EXPECT_EQ(t.statements[0].sql, q("SELECT korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia()"));
    EXPECT_TRUE(t.statements[0].paramNames.isEmpty());
    // Numbering starts again at $1 in each statement, since each one is sent with its own list.
    // The added FROM is in capitals here, following DELETE; in the table above "delete" gets
    // "from".
    EXPECT_EQ(t.statements[1].sql, q("DELETE FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO WHERE CODIGO_EMPRESA = $1"));
    EXPECT_EQ(t.statements[1].paramNames, QStringList{q("E")});
    EXPECT_EQ(t.statements[2].sql, q("update t set a = $1, b = $2"));
    // :E is $1 in the DELETE and $2 here, so a value has to be looked up by the statement's own
    // names and not by its place in the block.
    EXPECT_EQ(t.statements[2].paramNames, (QStringList{q("B"), q("E")}));
}

// A call that stands alone as a statement in a block becomes "SELECT routine(...)". The cases
// differ in the number of name parts (one, two or three), in having arguments or none, and in the
// blanks and line breaks around the call.
TEST(OracleDialectBlock, RoutineCallsBecomeSelects)
{
    struct BlockCase {
        // Each text holds exactly one call, since the loop below expects exactly one statement and
        // compares only the first.
        const char *oracle;
        const char *postgres;
        QStringList params;
    };
    // The blank between arguments is kept as written: ",:NOME_TERMINAL" gives "$1,$2" and ",
    // :MOTIVO_CANCELAMENTO" gives "$1, $2". In 'a;b' the semicolon is part of a string and must
    // not end the statement. The lower case "begin ... end" shows that the keywords are found in
    // either case.
    const BlockCase cases[] = {
        {"BEGIN KORVA.SET_NLS_PARAMETERS; END;", "SELECT korva.set_nls_parameters()", {}},
        {"BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;", "SELECT korva.pkg_korva__set_empresa($1)", {"EMPRESA"}},
        {"BEGIN\n  KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.liberar_ordem_transferencia(:ID_ORDEM_TRANSFERENCIA,:NOME_TERMINAL); \nEND;",
         "SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1,$2)",
         {"ID_ORDEM_TRANSFERENCIA", "NOME_TERMINAL"}},
        {"BEGIN\n  KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.CANCELAR_ORDEM_TRANSFERENCIA(:ID_ORDEM_TRANSFERENCIA, "
         ":MOTIVO_CANCELAMENTO);\nEND;",
         "SELECT korva_pcp.pkg_ordem_transferencia__cancelar_ordem_transferencia($1, $2)",
         {"ID_ORDEM_TRANSFERENCIA", "MOTIVO_CANCELAMENTO"}},
        {"BEGIN  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;",
         "SELECT korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()", {}},
        {"begin local_proc('a;b'); end;", "SELECT local_proc('a;b')", {}},
    };
    for (const BlockCase &c : cases) {
        // Names the text in each failure below, as all the cases share one test and would
        // otherwise look alike.
        SCOPED_TRACE(c.oracle);
        const data::Translation t = OracleDialect::translate(q(c.oracle));
        ASSERT_TRUE(t.isBlock);
        // A failure here ends the whole test and not just this case, so the cases after it are not
        // run.
        ASSERT_EQ(t.statements.size(), 1);
        EXPECT_EQ(t.statements[0].sql, q(c.postgres));
        EXPECT_EQ(t.statements[0].paramNames, c.params);
    }
}

// BEGIN also starts a transaction in PostgreSQL. Taken for a block, such a text would be stripped
// of its BEGIN and the transaction would not be started.
TEST(OracleDialectBlock, BeginTransactionIsNoBlock)
{
    EXPECT_FALSE(OracleDialect::translate(q("BEGIN TRANSACTION")).isBlock);
    // The word and a semicolon alone, with no END to follow, are no block either.
    EXPECT_FALSE(OracleDialect::translate(q("begin;")).isBlock);
}

// --- parameter list and cache ----------------------------------------------------------------

TEST(OracleDialect, ParameterNamesInOrderOfFirstOccurrence)
{
    // Unlike paramNames, this list has each name once: :b and :B are the same parameter and give a
    // single B, at the place of the first. ':X' inside a string and :C inside a comment are no
    // parameters. The positional :1 counts as a name like the others.
    EXPECT_EQ(OracleDialect::parameterNames(q("select :b, ':X', :A, :B, :1 from t -- :C")),
              (QStringList{q("B"), q("A"), q("1")}));
    // Names are gathered over the whole block, across its statements: :X in the first and :x in
    // the second are one entry, although each statement has its own numbering when it is
    // translated.
    EXPECT_EQ(OracleDialect::parameterNames(q("BEGIN p(:X); q(:Y, :x); END;")), (QStringList{q("X"), q("Y")}));
}

// The cache must not be noticeable to a caller, so each part of a translation used in these tests
// is compared: the block flag, the number of statements, the texts and the names.
TEST(OracleDialect, CachedTranslationEqualsTheFreshOne)
{
    // One text is a plain statement with a parameter and the other a block without any, so an
    // entry returned for the wrong text would differ in the flag, the text and the names.
    const QString a = q("select NVL(a, :P) from dual");
    const QString b = q("BEGIN KORVA.SET_NLS_PARAMETERS; END;");
    // The second round asks for both texts again after each has been requested once, so a result
    // handed out from the cache is compared as well as one just made. The two texts alternate,
    // which would also show a cache that mixes them up.
    for (int round = 0; round < 2; ++round) {
        for (const QString &text : {a, b}) {
            const data::Translation fresh = OracleDialect::translate(text);
            const data::Translation cached = OracleDialect::translateCached(text);
            EXPECT_EQ(cached.isBlock, fresh.isBlock);
            // The sizes have to agree before the loop, which uses the index of one list to read
            // the other.
            ASSERT_EQ(cached.statements.size(), fresh.statements.size());
            for (qsizetype i = 0; i < fresh.statements.size(); ++i) {
                EXPECT_EQ(cached.statements[i].sql, fresh.statements[i].sql);
                EXPECT_EQ(cached.statements[i].paramNames, fresh.statements[i].paramNames);
            }
        }
    }
}

} // namespace
