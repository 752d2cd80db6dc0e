#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace core {

// A rule refused what the user asked, in words, naming the field at fault so
// that the screen can put the focus on it, and whether the screen tells it as
// a warning or as an error. Nothing of the action was done.
class Recusa : public std::exception
{
public:
    enum class Campo { Nenhum, Produto, Quantidade, ValorUnitario, Motivo };
    enum class Gravidade { Aviso, Erro };

    explicit Recusa(const QString &texto, Campo campo = Campo::Nenhum, Gravidade gravidade = Gravidade::Aviso)
        : m_texto(texto)
        , m_campo(campo)
        , m_gravidade(gravidade)
        , m_utf8(texto.toUtf8())
    {
    }

    const QString &texto() const { return m_texto; }
    Campo campo() const { return m_campo; }
    Gravidade gravidade() const { return m_gravidade; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_texto;
    Campo m_campo;
    Gravidade m_gravidade;
    QByteArray m_utf8;
};

} // namespace core
