#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTimer;

namespace data {
class Database;
}

namespace core {

// An order other sessions changed, with what they did (the server's words:
// "cabecalho", "itens", "liberacao", ...) and who did it (logins).
struct AlteracaoOrdem
{
    double ordem = 0;
    QStringList eventos;
    QStringList usuarios;
};

// The changes of orders that other sessions commit, as the server announces
// them: gathered for a moment, so that a burst (a release changes the items
// and the header) arrives as one list with each order once. The session's
// own changes are left out: the screens already show what they did. An
// announcement is a reason to read an order again, never data to show as
// stored.
class AlteracoesOrdens : public QObject
{
    Q_OBJECT
public:
    static constexpr int JanelaMs = 40;

    // Listens on the connection's channel of the orders' changes while it lives.
    explicit AlteracoesOrdens(data::Database &conexao, QObject *parent = nullptr);
    ~AlteracoesOrdens() override;

    // The words of a change for the screens ("alterou os itens", "liberou",
    // ...), in the session's language.
    static QString descricao(const AlteracaoOrdem &alteracao);

signals:
    void alteradas(const QList<core::AlteracaoOrdem> &ordens);
    // Listening was lost and is back: any order may have changed meanwhile.
    void talvezTodasAlteradas();

private:
    void recebe(const QString &canal, const QString &carga, int pid);
    void entrega();

    QPointer<data::Database> m_conexao;
    QTimer *m_janela;
    QList<AlteracaoOrdem> m_pendentes;
};

} // namespace core
