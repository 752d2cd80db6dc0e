#pragma once

#include <QDialog>
#include <QString>

#include <exception>
#include <memory>

class QAction;
class QMenu;
class QPlainTextEdit;

namespace errors {

namespace Ui {
class TF_Erro;
}

// The module's error dialog and its error handler. Translate has the server
// word an error's text (korva.pkg_erro.mensagem_erro) and shows the wording;
// when the wording cannot be had, the raw text is shown. An error whose text
// carries "CTB_ONLINE" is the on-line accounting refusing an operation: the
// server records the inconsistencies, the list of them is shown (only when
// there are any), and the list is cleared again; the dialog is not shown then.
class TF_Erro : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);
    ~TF_Erro() override;

    // The raw text of the last error shown.
    QString sMensagemTecnica;

    // The user's message.
    QPlainTextEdit *Memo1() const;
    // The item of the message's shortcut menu that copies both texts.
    QAction *Copiarinformaestcnicas1() const { return m_copiarinformaestcnicas1; }

    // The handler: shows an error (the silent abort shows nothing). Returns
    // when the user closed the dialog.
    void Translate(std::exception_ptr error);
    void Translate(const QString &M);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    // The text that marks an on-line accounting refusal (exact case).
    static QString ctbOnlineMarker() { return QStringLiteral("CTB_ONLINE"); }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void retranslateUi();

private:
    // Records and shows the inconsistencies; when none were recorded the
    // refusal M itself is said.
    void ContabilizacaoOnline(const QString &M);
    QString mensagemServidor(const QString &M);

    std::unique_ptr<Ui::TF_Erro> ui;
    QMenu *PopupMenu1 = nullptr;
    QAction *m_copiarinformaestcnicas1 = nullptr;
    QAction *Fechar1 = nullptr; // Enter
};

// The single instance, alive from module start-up to its release.
extern TF_Erro *F_Erro;

} // namespace errors
