// The fixed words the transfer-order statements write into their rows and
// the list's new row, listed for the translation catalogue (context
// "DataTexts"); the list and the editor show them through widgets::DataTexts.
// The situations' texts are listed with the situations (Situation.cpp).
#include <QtGlobal>

namespace transfer {
namespace {

[[maybe_unused]] const char *const receptionTexts[] = {
    // the incoming invoice and the reception (SITUACAO_ENTRADA, SITUACAO_RECEPCAO)
    QT_TRANSLATE_NOOP("DataTexts", "AGUARDANDO RECEPÇÃO"),
    QT_TRANSLATE_NOOP("DataTexts", "Aguardando Recepção"),
    QT_TRANSLATE_NOOP("DataTexts", "ENTRADA:"),
    QT_TRANSLATE_NOOP("DataTexts", "DATA:"),
    QT_TRANSLATE_NOOP("DataTexts", "SITUAÇÃO:"),
    QT_TRANSLATE_NOOP("DataTexts", "ABERTA"),
    QT_TRANSLATE_NOOP("DataTexts", "CANCELADA"),
    QT_TRANSLATE_NOOP("DataTexts", "DENEGADA"),
    QT_TRANSLATE_NOOP("DataTexts", "DIVERGÊNCIAS"),
    QT_TRANSLATE_NOOP("DataTexts", "ADVERTÊNCIAS"),
    QT_TRANSLATE_NOOP("DataTexts", "FECHADA"),
    QT_TRANSLATE_NOOP("DataTexts", "ENCERRADA"),
};

// the unit an item is counted in (DESCRICAO_UNIDADE of the item dialog)
[[maybe_unused]] const char *const unitTexts[] = {
    QT_TRANSLATE_NOOP("DataTexts", "UNIDADE"),
    QT_TRANSLATE_NOOP("DataTexts", "QUILOS"),
};

} // namespace
} // namespace transfer
