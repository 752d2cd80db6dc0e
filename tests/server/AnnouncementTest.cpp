// The announcement of a change of an order on the channel
// korva_ordem_transferencia: delivered at commit, never on rollback, once per
// order and change of a statement, saying who changed it.

#include "ServerFixture.h"

#include <sys/select.h>

using namespace servertest;

namespace {

const char *kCanal = "korva_ordem_transferencia";
// Sent last, from another session: the announcements of every transaction
// committed before it have arrived when it arrives.
const char *kFim = "fim";

struct Announcement
{
    std::string payload;
    int pid = 0;
};

class AnnouncementTest : public ServerTest
{
protected:
    PGconn *listener = nullptr;

    void SetUp() override
    {
        listener = as("ot_consulta");
        must(listener, std::string("LISTEN ") + kCanal);
    }

    // Every announcement up to the end marker that this call sends itself.
    std::vector<Announcement> received()
    {
        must(admin(), "SELECT pg_notify($1, $2)", {std::string(kCanal), std::string(kFim)});
        std::vector<Announcement> out;
        for (int waits = 0; waits < 300; ++waits) {
            if (PQconsumeInput(listener) == 0) {
                ADD_FAILURE() << PQerrorMessage(listener);
                return out;
            }
            while (PGnotify *n = PQnotifies(listener)) {
                const std::string payload = n->extra;
                const int pid = n->be_pid;
                PQfreemem(n);
                if (payload == kFim)
                    return out;
                out.push_back({payload, pid});
            }
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(PQsocket(listener), &fds);
            timeval wait{0, 100000};
            select(PQsocket(listener) + 1, &fds, nullptr, nullptr, &wait);
        }
        ADD_FAILURE() << "the end marker did not arrive";
        return out;
    }

    static std::string payload(int id, const std::string &evento, PGconn *writer, const std::string &login)
    {
        return "{\"pid\": " + std::to_string(PQbackendPID(writer)) + ", \"ordem\": " + std::to_string(id) +
               ", \"evento\": \"" + evento + "\", \"usuario\": \"" + login + "\"}";
    }

    static std::vector<std::string> payloads(const std::vector<Announcement> &list)
    {
        std::vector<std::string> out;
        for (const Announcement &a : list)
            out.push_back(a.payload);
        return out;
    }
};

TEST_F(AnnouncementTest, AChangeIsAnnouncedAtCommitAndNotBefore)
{
    const int id = newOrder(2, 1, "P", {{"1005", "P", "50", "15.70"}, {"1006", "U", "12", "16.46"}});
    // The order and each of its items were inserted in a transaction of their own.
    const std::string login = sql("SELECT session_user").value();
    EXPECT_EQ(payloads(received()), (std::vector<std::string>{payload(id, "inclusao", admin(), login),
                                                              payload(id, "itens", admin(), login),
                                                              payload(id, "itens", admin(), login)}));
    PGconn *writer = as("ot_admin");

    must(writer, "BEGIN");
    // One statement that changes both items: one announcement for the order.
    must(writer, "UPDATE korva_pcp.ordem_transferencia_item SET quantidade = quantidade + 1"
                 " WHERE id_ordem_transferencia = $1", {std::to_string(id)});
    EXPECT_TRUE(received().empty());
    must(writer, "COMMIT");

    const std::vector<Announcement> got = received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].payload, payload(id, "itens", writer, "ot_admin"));
    // The listener tells its own changes by the sender's process id.
    EXPECT_EQ(got[0].pid, PQbackendPID(writer));
}

TEST_F(AnnouncementTest, ARolledBackChangeIsNotAnnounced)
{
    const int id = newOrder(2, 1, "P", {{"1005", "P", "50", "15.70"}});
    received();
    PGconn *writer = as("ot_admin");
    must(writer, "BEGIN");
    must(writer, "UPDATE korva_pcp.ordem_transferencia SET observacao_expedicao = 'X' WHERE id_ordem_transferencia = $1",
         {std::to_string(id)});
    must(writer, "ROLLBACK");
    // A refused change rolls back its announcement as well.
    EXPECT_FALSE(run(writer, "SELECT korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia($1)",
                     {std::to_string(id)}).ok);
    EXPECT_TRUE(received().empty());
}

// Each routine says what it did, and a header change that changes nothing is
// not announced.
TEST_F(AnnouncementTest, TheRoutinesAnnounceWhatTheyDid)
{
    const int id = newOrder(2, 1, "P", {{"1005", "P", "50", "15.70"}});
    received();
    PGconn *writer = as("ot_admin");
    const std::string ordem = std::to_string(id);

    const struct
    {
        const char *sql;
        std::vector<std::string> eventos;
    } steps[] = {
        {"SELECT korva_pcp.pkg_ordem_transferencia__liberar_ordem_transferencia($1, 'T')", {"itens", "liberacao"}},
        {"SELECT korva_pcp.pkg_ordem_transferencia__desfazer_ordem_transferencia($1)", {"itens", "desfazer"}},
        {"UPDATE korva_pcp.ordem_transferencia SET situacao = situacao WHERE id_ordem_transferencia = $1", {}},
        {"SELECT korva_pcp.pkg_ordem_transferencia__cancelar_ordem_transferencia($1, 'motivo')", {"cancelamento"}},
    };
    for (const auto &step : steps) {
        must(writer, step.sql, {ordem});
        std::vector<std::string> expected;
        for (const std::string &evento : step.eventos)
            expected.push_back(payload(id, evento, writer, "ot_admin"));
        EXPECT_EQ(payloads(received()), expected) << step.sql;
    }
}

} // namespace
