#pragma once

#include <QString>
#include "PgHandles.h"

#include <memory>

namespace data {

// What a session says about itself: the parameters the server reports on
// every change (DateStyle, client_encoding, standard_conforming_strings,
// TimeZone, integer_datetimes), and how text is read from and written to it.
// Taken when a result arrives or a statement is sent, so whatever the host
// sets on a connection it shares with the module is read as it is.
class SessionFormat
{
public:
    // UTF-8, "ISO, MDY", standard strings: a session with the server's defaults.
    SessionFormat();
    static SessionFormat of(const PGconn *connection);

    QString dateStyle() const { return m_dateStyle; }
    QString clientEncoding() const { return m_clientEncoding; }
    QString timeZone() const { return m_timeZone; }
    bool standardConformingStrings() const { return m_standardStrings; }
    bool integerDatetimes() const { return m_integerDatetimes; }

    // Text the server sent, in the client encoding.
    QString decode(const char *text, qsizetype length) const;
    QString decode(const char *text) const;
    // Text to send, in the client encoding; ok is false when a character has
    // no equivalent there.
    QByteArray encode(const QString &text, bool *ok = nullptr) const;

    struct Codec;

private:
    QString m_dateStyle;
    QString m_clientEncoding;
    QString m_timeZone;
    bool m_standardStrings = true;
    bool m_integerDatetimes = true;
    std::shared_ptr<Codec> m_codec;
};

} // namespace data
