/*
 * Turns the server's notifications on one channel into a Qt signal that carries a list of changed
 * orders. recebe filters each notification and merges it into m_pendentes by order, and the
 * single-shot timer it starts has entrega emit the list and empty it. Objects on the same
 * connection share a count of listeners, kept without a lock, so they belong in one thread.
 * descricao stands apart from this path and words a gathered change for display.
 */
#include "AlteracoesOrdens.h"

#include <data/Database.h>

#include <QCoreApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace core {

namespace {

const QString kCanal = QStringLiteral("korva_ordem_transferencia");

// How many listeners each connection has: the channel is left when the last goes.
QHash<const QObject *, int> &ouvintes()
{
    static QHash<const QObject *, int> porConexao;
    return porConexao;
}

// The table holds only source texts marked for extraction; the translation happens at each call,
// so a change of language takes effect although the table is built once. An event not listed gets
// the general "alterou a ordem".
QString palavraDoEvento(const QString &evento)
{
    static const QHash<QString, const char *> palavras{
        {QStringLiteral("inclusao"), QT_TRANSLATE_NOOP("transfer::Texts", "incluiu a ordem")},
        {QStringLiteral("cabecalho"), QT_TRANSLATE_NOOP("transfer::Texts", "alterou o cabeçalho")},
        {QStringLiteral("itens"), QT_TRANSLATE_NOOP("transfer::Texts", "alterou os itens")},
        {QStringLiteral("liberacao"), QT_TRANSLATE_NOOP("transfer::Texts", "liberou para a expedição")},
        {QStringLiteral("desfazer"), QT_TRANSLATE_NOOP("transfer::Texts", "desfez a liberação")},
        {QStringLiteral("cancelamento"), QT_TRANSLATE_NOOP("transfer::Texts", "cancelou a ordem")},
        {QStringLiteral("situacao"), QT_TRANSLATE_NOOP("transfer::Texts", "alterou a situação")},
        {QStringLiteral("aprovacao"), QT_TRANSLATE_NOOP("transfer::Texts", "alterou a aprovação")},
        {QStringLiteral("exclusao"), QT_TRANSLATE_NOOP("transfer::Texts", "excluiu a ordem")},
    };
    const char *palavra = palavras.value(evento, QT_TRANSLATE_NOOP("transfer::Texts", "alterou a ordem"));
    return QCoreApplication::translate("transfer::Texts", palavra);
}

} // namespace

AlteracoesOrdens::AlteracoesOrdens(data::Database &conexao, QObject *parent)
    : QObject(parent)
    , m_conexao(&conexao)
    , m_janela(new QTimer(this))
{
    m_janela->setSingleShot(true);
    m_janela->setInterval(JanelaMs);
    connect(m_janela, &QTimer::timeout, this, &AlteracoesOrdens::entrega);
    // Connected before listen(), so that nothing announced from the first moment on goes by
    // unheard.
    connect(&conexao, &data::Database::notified, this, &AlteracoesOrdens::recebe);
    connect(&conexao, &data::Database::listeningResumed, this, &AlteracoesOrdens::talvezTodasAlteradas);
    if (conexao.listen(kCanal))
        ++ouvintes()[&conexao];
}

AlteracoesOrdens::~AlteracoesOrdens()
{
    if (!m_conexao)
        return;
    auto it = ouvintes().find(m_conexao.data());
    if (it != ouvintes().end() && --it.value() == 0) {
        ouvintes().erase(it);
        // An exception leaving a destructor would end the program, so whatever unlisten() throws
        // stops here.
        try {
            m_conexao->unlisten(kCanal);
        } catch (...) {
            // A lost connection listens to nothing any more.
        }
    }
}

// Repeats are dropped by phrase, not by event, because two unlisted events share the same words.
// Events "itens" and "liberacao" by ana read "ana alterou os itens, liberou para a expedição".
QString AlteracoesOrdens::descricao(const AlteracaoOrdem &alteracao)
{
    QStringList feitos;
    for (const QString &evento : alteracao.eventos) {
        const QString palavra = palavraDoEvento(evento);
        if (!feitos.contains(palavra))
            feitos << palavra;
    }
    // Both values go into one arg() call, which replaces in a single pass: a login containing "%2"
    // stays as it is.
    return QCoreApplication::translate("transfer::Texts", "%1 %2")
        .arg(alteracao.usuarios.join(QStringLiteral(", ")), feitos.join(QStringLiteral(", ")));
}

void AlteracoesOrdens::recebe(const QString &canal, const QString &carga, int pid)
{
    if (canal != kCanal || !m_conexao || pid == m_conexao->backendPid())
        return;
    // A payload that is not a JSON object yields an empty one, so the order reads as 0 and is
    // dropped below.
    const QJsonObject anuncio = QJsonDocument::fromJson(carga.toUtf8()).object();
    const double ordem = anuncio.value(QStringLiteral("ordem")).toDouble();
    if (ordem <= 0)
        return;
    const QString evento = anuncio.value(QStringLiteral("evento")).toString();
    const QString usuario = anuncio.value(QStringLiteral("usuario")).toString();

    auto it = std::find_if(m_pendentes.begin(), m_pendentes.end(),
                           [ordem](const AlteracaoOrdem &a) { return a.ordem == ordem; });
    if (it == m_pendentes.end()) {
        m_pendentes.append({ordem, {}, {}});
        it = m_pendentes.end() - 1;
    }
    if (!evento.isEmpty() && !it->eventos.contains(evento))
        it->eventos << evento;
    if (!usuario.isEmpty() && !it->usuarios.contains(usuario))
        it->usuarios << usuario;
    // A running window is not restarted, so a steady stream cannot put off delivery: changes at 0,
    // 15 and 30 ms go out together at about 40 ms.
    if (!m_janela->isActive())
        m_janela->start();
}

void AlteracoesOrdens::entrega()
{
    // Emptied before the signal goes out, so an announcement that comes in while a slot runs
    // starts a new list.
    const QList<AlteracaoOrdem> ordens = std::exchange(m_pendentes, {});
    if (!ordens.isEmpty())
        emit alteradas(ordens);
}

} // namespace core
