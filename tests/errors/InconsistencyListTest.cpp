/*
 * Checks the list of accounting inconsistencies in its two outputs: the grid, which cuts a
 * description at 250 characters, and the printed report, which must carry all of it. For each of
 * two lengths one record is put in the table, a new form reads it through its query, and a click
 * on the print button sends the report to a temporary PDF. The page texts the report keeps are
 * then stripped of the known headers, footers and columns, and what remains is compared with the
 * stored text.
 */
#include "ErrorsFixture.h"

#include <errors/TF_ProcessarContabilizacaoInconsistencia.h>

#include <frame/GlobalFunctions.h>
#include <widgets/DataSetModel.h>
#include <widgets/GridColumn.h>
#include <widgets/GridTableView.h>
#include <widgets/SpeedButton.h>

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// Text of exactly the given length, made of numbered pieces so that a lost, repeated or misplaced
// part of the print shows up in the comparison.
QString description(int length)
{
    QString text;
    // Whole pieces are added until the length is reached: for 300, nine pieces of 32 characters
    // give 288, the tenth makes 320, and the cut leaves 300.
    for (int i = 0; text.size() < length; ++i)
        text += QStringLiteral("Inconsistência %1 do lançamento; ").arg(i);
    text.truncate(length);
    return text;
}

} // namespace

TEST_F(ErrorsTest, ListCutsTheDescriptionInTheGridAndPrintsItWhole)
{
    const QString today = db.scalar(QStringLiteral("select to_char(localtimestamp, 'DD/MM/YYYY')"));
    const QString company = frame::NomeEmpresa(frame::EmpresaAtual());
    ASSERT_FALSE(company.isEmpty());

    // Both lengths pass the grid's 250; the longer one must also fill more than one page.
    for (const int length : {300, 4000}) {
        db.exec(QStringLiteral("delete from korva_fis.inconsistencia_contabilizacao"));
        const QString text = description(length);
        // The generated text has no apostrophe, so it can stand between the quotes as it is.
        db.exec(QStringLiteral("insert into korva_fis.inconsistencia_contabilizacao_dados "
                               "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
                               "values (1, localtimestamp(0), 4, 'ORDEM DE TRANSFERÊNCIA', 'OT 4 ITEM 1', '%1')")
                    .arg(text));

        errors::TF_ProcessarContabilizacaoInconsistencia form;
        EXPECT_EQ(form.sPeriodoContabil, today + QStringLiteral(" a ") + today);
        EXPECT_EQ(form.sEmpresaContabil, company);
        form.Q_Inconsistencia->open();
        ASSERT_EQ(form.Q_Inconsistencia->recordCount(), 1);
        widgets::GridTableView *grid = form.grdInconsistencia();
        const int descriptionColumn = grid->columnByField(QStringLiteral("DESCRICAO"))->index();
        EXPECT_EQ(grid->dataModel()->displayText(0, descriptionColumn), text.left(250)) << length;

        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("inconsistencias.pdf")));
        form.setPrinter(&printer);
        form.B_Imprime()->click();

        EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 0) << length;
        const QList<QStringList> pages = form.Relatorio->pageTexts();
        ASSERT_FALSE(pages.isEmpty());
        // Every page has the header and its number; what is not header,
        // footer or the other columns of the row is the description, whole.
        const QStringList chrome{QStringLiteral("Relação Inconsistências Contabilização"),
                                 QStringLiteral("Empresa: ") + company,
                                 QStringLiteral("Período: ") + today + QStringLiteral(" a ") + today,
                                 QStringLiteral("Empresa"), QStringLiteral("Data"), QStringLiteral("Chave"),
                                 QStringLiteral("Espécie"), QStringLiteral("Documento"), QStringLiteral("Descrição"),
                                 QStringLiteral("Korva - Sistemas Corporativos - RB"),
                                 QStringLiteral("1"), today, QStringLiteral("4"),
                                 QStringLiteral("ORDEM DE TRANSFERÊNCIA"), QStringLiteral("OT 4 ITEM 1")};
        QString paper;
        for (int i = 0; i < pages.size(); ++i) {
            const QStringList &page = pages.at(i);
            EXPECT_TRUE(page.contains(chrome.at(1)));
            EXPECT_TRUE(page.contains(chrome.at(2)));
            EXPECT_TRUE(page.contains(QStringLiteral("Pag.: %1").arg(i + 1)));
            // Pieces are joined in page order with nothing between them, so a wrapped line must
            // keep its blanks for the comparison to match.
            for (const QString &piece : page) {
                if (!chrome.contains(piece) && !piece.startsWith(QStringLiteral("Emissão: "))
                    && !piece.startsWith(QLatin1String("Pag.: ")))
                    paper += piece;
            }
        }
        EXPECT_EQ(paper.toStdString(), text.toStdString()) << length;
        if (length == 4000) {
            EXPECT_GT(pages.size(), 1);
        }
    }
}
