// The screens on the host's connection, with the session set up as the host
// chose, and changed by the host between two actions: what they show and
// store is what they show and store on a session with the server's defaults,
// and after each action every setting of the host's is as the host left it.
#include "ItemFixture.h"

#include <transfer/TF_OrdemTransferenciaCancelamento.h>
#include <transfer/Texts.h>

#include <framework/Form.h>
#include <framework/TF_FiltroGlobal2.h>
#include <widgets/DBMemo.h>

#include <QPlainTextEdit>

namespace {

struct HostSettings
{
    const char *dateStyle;
    const char *encoding;
    const char *timeZone;
    const char *standardStrings;

    QByteArray statements() const
    {
        return QByteArray("set DateStyle = '") + dateStyle + "'; set client_encoding = '" + encoding
               + "'; set TimeZone = '" + timeZone + "'; set standard_conforming_strings = " + standardStrings
               + "; set jit = on; set plan_cache_mode = auto";
    }
    bool hasEuro() const { return qstrcmp(encoding, "LATIN1") != 0; }
};

// Each value of every setting in at least one session; the data layer's test
// goes through every combination.
const HostSettings kHostSessions[] = {
    {"ISO, DMY", "UTF8", "UTC", "on"},
    {"ISO, MDY", "WIN1252", "America/Sao_Paulo", "off"},
    {"SQL, DMY", "LATIN1", "UTC", "off"},
    {"SQL, MDY", "UTF8", "America/Sao_Paulo", "off"},
    {"Postgres, DMY", "WIN1252", "UTC", "on"},
    {"Postgres, MDY", "LATIN1", "America/Sao_Paulo", "on"},
    {"German, DMY", "WIN1252", "America/Sao_Paulo", "off"},
    {"German, MDY", "LATIN1", "UTC", "off"},
};
constexpr int kSessionCount = int(sizeof kHostSessions / sizeof kHostSessions[0]);

const QString kSettingsNow = QStringLiteral(
    "select current_setting('DateStyle') || '|' || current_setting('client_encoding') || '|' || "
    "current_setting('TimeZone') || '|' || current_setting('standard_conforming_strings') || '|' || "
    "current_setting('jit') || '|' || current_setting('plan_cache_mode') || '|' || current_setting('lc_numeric')");

const QString kCompany1 = QStringLiteral("(codigo_empresa = 1 or codigo_empresa_destino = 1)");

class HostSessionScreens : public ItemFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        attach();
        observer = db.connectAs({});
        hostSets(kHostSessions[GetParam()]);
        lookup::CreateLookupDialogs();
        openList();
    }

    void hostSets(const HostSettings &settings)
    {
        PQclear(PQexec(db.connection(), settings.statements().constData()));
        hostChose = db.scalar(kSettingsNow);
    }

    // The host's settings as the server says them now.
    void expectTheHostsSettings(const char *after)
    {
        EXPECT_EQ(db.scalar(kSettingsNow), hostChose) << "after " << after;
    }

    // A value as stored, read on a session of the server's defaults (UTF-8).
    QString stored(const QString &sql)
    {
        PGresult *r = PQexec(observer, sql.toUtf8().constData());
        const QString value = PQntuples(r) == 1 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
        PQclear(r);
        return value;
    }
    QString storedOrder(const char *column, int order)
    {
        return stored(QStringLiteral("select %1 from korva_pcp.ordem_transferencia where id_ordem_transferencia = %2")
                          .arg(QLatin1String(column))
                          .arg(order));
    }

    // The list's rows after one criterion of the criteria dialog.
    QList<int> listedAfterCriterion(const QString &field, const QString &op, const QString &value)
    {
        whileModal([&](QWidget *window) {
            auto *dialog = qobject_cast<framework::TF_FiltroGlobal2 *>(window);
            ASSERT_NE(dialog, nullptr);
            data::Query &criteria = dialog->Q_Criterio;
            while (!criteria.isEmpty()) // the list's last criterion
                criteria.deleteRecord();
            criteria.append();
            criteria.fieldByName(QStringLiteral("CAMPO"))->setValue(field);
            criteria.fieldByName(QStringLiteral("OPERADOR"))->setValue(op);
            criteria.fieldByName(QStringLiteral("VALOR1"))->setValue(value);
            criteria.post();
            dialog->B_OK()->click();
        });
        QTest::keyClick(list.get(), Qt::Key_F, Qt::ControlModifier);
        EXPECT_TRUE(modalRan);
        return listedIds();
    }

    PGconn *observer = nullptr;
    QString hostChose;
};

} // namespace

TEST_P(HostSessionScreens, ShowAndStoreAsOnTheServersDefaultsAndLeaveTheHostsSettings)
{
    const HostSettings &later = kHostSessions[(GetParam() + 1) % kSessionCount];

    // The list with its period.
    const QList<int> inPeriod =
        idsWhere(kCompany1 + QStringLiteral(" and data_embarque between current_date - 30 and current_date"));
    ASSERT_FALSE(inPeriod.isEmpty());
    EXPECT_EQ(listedIds(), inPeriod);
    expectTheHostsSettings("the list");

    // A date the list writes into a text reads dd/mm/yyyy whatever the date style.
    listEveryDate();
    const QString received =
        stored(QStringLiteral("select id_ordem_transferencia || '|' || to_char(data_entrada_nota, 'DD/MM/YYYY')"
                              " from korva_pcp.ordem_transferencia where data_entrada_nota is not null"
                              " and sequencial_nota_entrada is not null and ")
               + kCompany1 + QStringLiteral(" order by 1 limit 1"));
    ASSERT_FALSE(received.isEmpty());
    ASSERT_TRUE(moveToOrder(received.section(QLatin1Char('|'), 0, 0).toInt()));
    const QString entrada = header().fieldByName(QStringLiteral("SITUACAO_ENTRADA"))->asString();
    EXPECT_TRUE(entrada.contains(received.section(QLatin1Char('|'), 1))) << entrada.toStdString();

    // The editor: an item added, the order released and the release undone.
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) { // pending, no items
        inItemDialog(e, e.btnAdicionaProduto(), [&](Dialog &d) {
            type(d.edtProduto(), QStringLiteral("1001"));
            type(d.edtQuantidade(), QStringLiteral("12"));
            d.B_Grava()->click();
        });
        EXPECT_EQ(storedItems(3), QStringLiteral("1001:P:12:13.88"));
        expectTheHostsSettings("the item");
        boxes.answers.push_back(QMessageBox::Yes);
        e.B_LiberarExpedicao()->click();
        EXPECT_EQ(storedOrder("situacao", 3), QStringLiteral("L"));
        expectTheHostsSettings("the release");
        hostSets(later); // the host changes its session between two actions
        boxes.answers.push_back(QMessageBox::Yes);
        e.B_LiberarExpedicao()->click();
        EXPECT_EQ(storedOrder("situacao", 3), QStringLiteral("P"));
        expectTheHostsSettings("the undo");
    });

    // The header saved with an accented observation, shown as typed again.
    const QString observation = later.hasEuro() ? QStringLiteral("Observação: peça nº 5 'ç' \\ ª € 12,50")
                                                : QStringLiteral("Observação: peça nº 5 'ç' \\ ª");
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        e.edtObservacaoExpedicao()->setFocus();
        e.edtObservacaoExpedicao()->setPlainText(observation);
        e.edtObservacaoExpedicao()->commitPending();
        e.B_Grava()->click();
    });
    EXPECT_EQ(storedOrder("observacao_expedicao", 3), observation);
    expectTheHostsSettings("the header save");
    onOrder(3, [&](transfer::TF_OrdemTransferenciaDetalhe &e) {
        EXPECT_EQ(e.edtObservacaoExpedicao()->toPlainText(), observation);
    });

    // Cancelled with an accented reason.
    const QString reason = QStringLiteral("Ação cancelada: peça avariada, nº 7 'urgente' \\ fim");
    ASSERT_TRUE(moveToOrder(1));
    whileModal([&](QWidget *window) {
        auto *dialog = qobject_cast<transfer::TF_OrdemTransferenciaCancelamento *>(window);
        ASSERT_NE(dialog, nullptr);
        dialog->edtMotivoCancelamento->setPlainText(reason);
        dialog->SpeedButton2()->click();
    });
    framework::Form::performClick(list->B_Cancelar());
    ASSERT_TRUE(modalRan);
    EXPECT_EQ(storedOrder("situacao || '/' || motivo_cancelamento", 1), QStringLiteral("C/") + reason);
    ASSERT_TRUE(moveToOrder(1));
    EXPECT_EQ(header().fieldByName(QStringLiteral("MOTIVO_CANCELAMENTO"))->asString(), reason);
    expectTheHostsSettings("the cancel");

    // Criteria: a text with a quote and a backslash finds its order, one that
    // would end the literal finds none, and a date compares as a date.
    EXPECT_EQ(listedAfterCriterion(QStringLiteral("MOTIVO_CANCELAMENTO"), QStringLiteral("IGUAL"), reason),
              QList<int>{1});
    EXPECT_EQ(listedAfterCriterion(QStringLiteral("MOTIVO_CANCELAMENTO"), QStringLiteral("IGUAL"),
                                   QStringLiteral("\\' OR 1=1 --")),
              QList<int>{});
    const QDate since = QDate::currentDate().addDays(-10);
    EXPECT_EQ(listedAfterCriterion(QStringLiteral("DATA_EMBARQUE"), QStringLiteral("MAIOR IGUAL"),
                                   since.toString(QStringLiteral("dd/MM/yyyy"))),
              idsWhere(kCompany1 + QStringLiteral(" and data_embarque >= current_date - 10")));
    expectTheHostsSettings("the criteria");

    EXPECT_TRUE(boxes.shown.size() >= 4u); // the release's and undo's questions and answers
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(HostSessions, HostSessionScreens, ::testing::Range(0, kSessionCount));
