/*
 * Shows errors in the user's words. Translate(exception_ptr) sorts out aborts and lost connections
 * and passes other errors on as text to Translate(QString). That one sends texts with the
 * accounting marker to ContabilizacaoOnline, and has the rest worded by mensagemServidor and shown
 * in this dialog. sMensagemTecnica keeps the raw text beside the worded one, so that both can be
 * copied. Handling an error uses the database itself, so failures on the way are caught here and
 * fall back to the raw text or a message box.
 */
#include "TF_Erro.h"
#include "ui_TF_Erro.h"

#include "ErrorStatements.h"
#include "Reconnect.h"
#include "TF_ProcessarContabilizacaoInconsistencia.h"

#include <data/Database.h>
#include <data/DatabaseError.h>
#include <data/Field.h>
#include <data/Query.h>
#include <frame/DatabaseAlias.h>
#include <widgets/ErrorRouting.h>
#include <widgets/MessageService.h>
#include <widgets/SpeedButton.h>
#include <widgets/StandardIcon.h>

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTextCursor>

#include <memory>

namespace errors {

TF_Erro *F_Erro = nullptr;

namespace {

const QColor kNavy(0, 0, 128);

QPixmap background(const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    QLinearGradient band(0, 0, 0, size.height());
    band.setColorAt(0, QColor(222, 228, 242));
    band.setColorAt(0.35, Qt::white);
    band.setColorAt(1, QColor(236, 240, 248));
    painter.fillRect(pixmap.rect(), band);
    painter.setPen(QPen(kNavy, 1));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it is
    // made smaller to keep the frame inside the picture.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

// Runs one statement on a query of its own over Data_Base.
void runStatement(const QStringList &lines)
{
    data::Query query;
    query.setDatabaseName(frame::databaseAlias());
    query.setSql(lines);
    query.execSql();
}

// A text of several lines as the message area shows it: one line per line
// of the text whatever its line ends (\r\n, \r, \n), without the tabs that
// indent continuation lines (libpq's own texts) and without trailing blanks
// or empty lines at the end.
QString laidOut(const QString &text)
{
    QString unified = text;
    // Pairs go first: were the lone \r replaced before them, "a\r\nb" would become "a\n\nb" with
    // an empty line between.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = unified.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        // Only tabs at the start are dropped; leading blanks stay, and a tab further on becomes
        // one blank.
        qsizetype indent = 0;
        while (indent < line.size() && line.at(indent) == QLatin1Char('\t'))
            ++indent;
        line = line.mid(indent);
        line.replace(QLatin1Char('\t'), QLatin1Char(' '));
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TF_Erro::TF_Erro(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TF_Erro>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Comes after setupUi, which sets the form's size. The background is painted once for that
    // size, so the dialog must not grow.
    setFixedSize(size());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    ui->Image1->setPixmap(background(size()));
    ui->Image2->setPixmap(widgets::standardIcon(this, QStyle::SP_MessageBoxWarning).pixmap(32, 32));

    QPlainTextEdit *memo = ui->Memo1;
    QPalette memoPalette = memo->palette();
    memoPalette.setColor(QPalette::Text, kNavy);
    memoPalette.setColor(QPalette::Base, Qt::transparent);
    memo->setPalette(memoPalette);
    // The base colour and the viewport are both see-through, so that Image1 shows behind the text.
    memo->viewport()->setAutoFillBackground(false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Left without a text here; retranslateUi sets it at the end of the constructor and again on a
    // change of language, so the actions must exist before that call.
    m_copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    m_copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(Fechar1); // Enter anywhere in the dialog closes it

    connect(memo, &QWidget::customContextMenuRequested, this, [this, memo](const QPoint &pos) {
        PopupMenu1->exec(memo->viewport()->mapToGlobal(pos));
    });
    connect(ui->SpeedButton1, &QAbstractButton::clicked, this, &TF_Erro::SpeedButton1Click);
    connect(Fechar1, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);
    connect(m_copiarinformaestcnicas1, &QAction::triggered, this, &TF_Erro::Copiarinformaestcnicas1Click);

    retranslateUi();
}

TF_Erro::~TF_Erro() = default;

QPlainTextEdit *TF_Erro::Memo1() const
{
    return ui->Memo1;
}

void TF_Erro::Translate(std::exception_ptr error)
{
    // No error, or an abort, is passed over in silence.
    if (!error || widgets::ErrorRouting::isAbort(error))
        return;
    try {
        // Rethrown only to learn its type. A DatabaseError with the connection still there, or any
        // other exception, ends up at the text overload below.
        std::rethrow_exception(error);
    } catch (const data::DatabaseError &e) {
        if (e.isConnectionLost()) {
            sMensagemTecnica = e.detail();
            OfferReconnect(e);
            return;
        }
    } catch (...) {
    }
    Translate(widgets::ErrorRouting::messageOf(error));
}

void TF_Erro::Translate(const QString &M)
{
    if (M.contains(ctbOnlineMarker())) {
        ContabilizacaoOnline(M);
        return;
    }
    // Stored as it came, before the server is asked for its wording, for the technical part of the
    // copied text.
    sMensagemTecnica = M;
    ui->Memo1->setPlainText(laidOut(mensagemServidor(M)));
    ui->Memo1->moveCursor(QTextCursor::Start); // the first line in view
    if (isVisible()) {
        // An error while the dialog is up (raised by a window behind it).
        widgets::MessageService::error(ui->Memo1->toPlainText());
        return;
    }
    // Modal: returns when the user closes the dialog.
    exec();
}

QString TF_Erro::mensagemServidor(const QString &M)
{
    // Only a live connection words it: none is opened for an error.
    const data::Database *database = data::Database::byAlias(frame::databaseAlias());
    // Without a usable connection the raw text is the answer, so the dialog still has something to
    // show.
    if (!database || !database->isConnected() || database->isConnectionLost())
        return M;
    try {
        data::Query query;
        query.setDatabaseName(frame::databaseAlias());
        query.setSql(Statements::mensagemErro());
        query.paramByName(QStringLiteral("1")).setValue(M);
        query.open();
        data::Field *mensagem = query.fieldByName(QStringLiteral("mensagem"));
        // A null answer means there is no wording, and the raw text is kept.
        return mensagem->isNull() ? M : mensagem->asString();
    } catch (...) {
        // The server could not word it: the raw text is shown.
        return M;
    }
}

// Records the inconsistencies, shows them in a form of their own, and clears them again. Each
// stage catches its own exceptions, so the clearing runs even when recording or showing failed.
// The first failure is the one kept, and it is told at the end, after the clearing.
void TF_Erro::ContabilizacaoOnline(const QString &M)
{
    std::exception_ptr failure;
    try {
        runStatement(Statements::gravaInconsistencia());
        try {
            auto form = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
            // The global points at the form only while it lives. It is set back to null on both
            // paths, and the exception from showing the form is held in failure until then, so the
            // pointer is cleared before form is destroyed.
            F_ProcessarContabilizacaoInconsistencia = form.get();
            try {
                form->Q_Inconsistencia->close();
                form->Q_Inconsistencia->open();
                if (!form->Q_Inconsistencia->isEmpty())
                    form->exec();
                else // nothing recorded: the refusal is still said
                    widgets::MessageService::error(mensagemServidor(M));
            } catch (...) {
                failure = std::current_exception();
            }
            F_ProcessarContabilizacaoInconsistencia = nullptr;
        } catch (...) {
            F_ProcessarContabilizacaoInconsistencia = nullptr;
            failure = std::current_exception();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        runStatement(Statements::zeraInconsistencia());
    } catch (...) {
        // A failure to clear is kept only if nothing failed earlier, so that it does not hide the
        // first cause.
        if (!failure)
            failure = std::current_exception();
    }
    if (failure && !widgets::ErrorRouting::isAbort(failure))
        widgets::MessageService::error(widgets::ErrorRouting::messageOf(failure));
}

void TF_Erro::SpeedButton1Click()
{
    accept();
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    // Two parts: the text as shown in the dialog, then the raw one it was made from.
    const QString text = QStringLiteral("****** Mensagem Exibida ******\n") + ui->Memo1->toPlainText() + QLatin1Char('\n')
                         + QLatin1Char('\n') + QStringLiteral("****** Mensagem Técnica ******\n") + sMensagemTecnica
                         + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(text);
}

void TF_Erro::showEvent(QShowEvent *event)
{
    // Runs at every show, so the dialog is centred again each time, within the part of the primary
    // screen that is free of task bars.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ui->Memo1->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void TF_Erro::keyPressEvent(QKeyEvent *event)
{
    // Enter closes the dialog wherever the focus is ("Fechar").
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Goes through the action, so Enter, the menu entry and the button all end in
        // SpeedButton1Click.
        Fechar1->trigger();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TF_Erro::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_Erro::retranslateUi()
{
    // Resets the texts of the form's own widgets; the two menu actions are made in the
    // constructor, so theirs are set by hand below.
    ui->retranslateUi(this);
    m_copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

} // namespace errors
