/*
 * Turns what a connection reports about its session into a value object, and converts text between
 * QString and the client encoding. SessionFormat::of() copies the parameters and picks a converter
 * through codecFor(), which keeps one Codec per encoding name for the whole process. Formats with
 * the same encoding therefore share a Codec, and its mutex guards the stateful converters.
 * decode() and encode() branch on the codec's kind, so UTF-8 and LATIN1 take no lock.
 */
#include "SessionFormat.h"

#include <libpq-fe.h>
#include <QHash>
#include <QMutex>
#include <QStringDecoder>
#include <QStringEncoder>

namespace data {

// One client encoding: UTF-8 and LATIN1 directly, any other through the
// toolkit's converters (whose state is reset for every value).
struct SessionFormat::Codec
{
    enum Kind { Utf8, Latin1, Other };
    Kind kind = Utf8;
    QMutex mutex;
    QStringDecoder decoder;
    QStringEncoder encoder;
};

namespace {

// The converter name of a client encoding as the server names it.
QByteArray converterName(const QByteArray &serverName)
{
    static const QHash<QByteArray, QByteArray> names{
        {"LATIN2", "ISO-8859-2"},  {"LATIN3", "ISO-8859-3"},  {"LATIN4", "ISO-8859-4"},
        {"LATIN5", "ISO-8859-9"},  {"LATIN6", "ISO-8859-10"}, {"LATIN7", "ISO-8859-13"},
        {"LATIN8", "ISO-8859-14"}, {"LATIN9", "ISO-8859-15"}, {"LATIN10", "ISO-8859-16"},
        {"ISO_8859_5", "ISO-8859-5"}, {"ISO_8859_6", "ISO-8859-6"}, {"ISO_8859_7", "ISO-8859-7"},
        {"ISO_8859_8", "ISO-8859-8"}, {"WIN866", "IBM866"},         {"KOI8R", "KOI8-R"},
        {"KOI8U", "KOI8-U"},          {"EUC_JP", "EUC-JP"},         {"EUC_KR", "EUC-KR"},
        {"EUC_CN", "GB2312"},         {"EUC_TW", "EUC-TW"},         {"SJIS", "Shift_JIS"},
        {"SHIFT_JIS_2004", "Shift_JIS"}, {"EUC_JIS_2004", "EUC-JP"}, {"BIG5", "Big5"},
        {"UHC", "windows-949"},       {"JOHAB", "JOHAB"},
    };
    // WIN1252 becomes windows-1252, so the numbered Windows code pages need no table entry.
    if (serverName.startsWith("WIN"))
        return "windows-" + serverName.mid(3);
    // A name outside the table goes through unchanged; codecFor() finds out whether a converter
    // exists for it.
    return names.value(serverName, serverName);
}

std::shared_ptr<SessionFormat::Codec> codecFor(const QByteArray &serverName)
{
    static QMutex mutex;
    static QHash<QByteArray, std::shared_ptr<SessionFormat::Codec>> codecs;
    const QMutexLocker lock(&mutex);
    // operator[] inserts an empty pointer for a new name, and the reference lets the assignment
    // below fill that cache entry in place. It stays valid because nothing else is inserted while
    // the lock is held.
    std::shared_ptr<SessionFormat::Codec> &codec = codecs[serverName];
    if (codec)
        return codec;
    codec = std::make_shared<SessionFormat::Codec>();
    // SQL_ASCII passes the stored bytes as they are: the module stores UTF-8.
    if (serverName == "UTF8" || serverName == "SQL_ASCII" || serverName.isEmpty())
        return codec;
    if (serverName == "LATIN1") {
        codec->kind = SessionFormat::Codec::Latin1;
        return codec;
    }
    const QByteArray name = converterName(serverName);
    QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
    QStringEncoder encoder(name.constData(), QStringConverter::Flag::Stateless);
    // The kind changes only when both directions exist. Otherwise the codec stays cached as Utf8,
    // and text is read and written as UTF-8.
    if (decoder.isValid() && encoder.isValid()) {
        codec->kind = SessionFormat::Codec::Other;
        codec->decoder = std::move(decoder);
        codec->encoder = std::move(encoder);
    }
    return codec;
}

QString parameter(const PGconn *connection, const char *name, const char *fallback)
{
    // PQparameterStatus gives null for a parameter the server has not reported, so that case and a
    // null connection both end in the fallback.
    const char *value = connection ? PQparameterStatus(connection, name) : nullptr;
    return QString::fromLatin1(value ? value : fallback);
}

} // namespace

SessionFormat::SessionFormat()
    : m_dateStyle(QStringLiteral("ISO, MDY")), m_clientEncoding(QStringLiteral("UTF8")),
      m_timeZone(QStringLiteral("UTC")), m_codec(codecFor("UTF8"))
{
}

SessionFormat SessionFormat::of(const PGconn *connection)
{
    SessionFormat f;
    if (!connection)
        return f;
    f.m_dateStyle = parameter(connection, "DateStyle", "ISO, MDY");
    f.m_clientEncoding = parameter(connection, "client_encoding", "UTF8");
    f.m_timeZone = parameter(connection, "TimeZone", "UTC");
    f.m_standardStrings = parameter(connection, "standard_conforming_strings", "on") == QLatin1String("on");
    f.m_integerDatetimes = parameter(connection, "integer_datetimes", "on") == QLatin1String("on");
    // codecFor() compares exact upper-case names, hence the toUpper().
    f.m_codec = codecFor(f.m_clientEncoding.toLatin1().toUpper());
    return f;
}

QString SessionFormat::decode(const char *text, qsizetype length) const
{
    switch (m_codec->kind) {
    case Codec::Utf8:
        return QString::fromUtf8(text, length);
    case Codec::Latin1:
        return QString::fromLatin1(text, length);
    case Codec::Other:
        break;
    }
    // The lock covers the reset and the conversion together, as other formats may be using the
    // same converter.
    const QMutexLocker lock(&m_codec->mutex);
    m_codec->decoder.resetState();
    return m_codec->decoder.decode(QByteArrayView(text, length));
}

QString SessionFormat::decode(const char *text) const
{
    return text ? decode(text, qsizetype(qstrlen(text))) : QString();
}

QByteArray SessionFormat::encode(const QString &text, bool *ok) const
{
    QByteArray bytes;
    switch (m_codec->kind) {
    case Codec::Utf8:
        if (ok)
            *ok = true;
        return text.toUtf8();
    case Codec::Latin1:
        // toLatin1() puts a question mark for a character it lacks. The euro sign comes back from
        // decode() as "?", differs from the input, and sets ok to false.
        bytes = text.toLatin1();
        break;
    case Codec::Other: {
        // This lock must end with the case's braces: the round trip below calls decode(), which
        // takes the same non-recursive mutex.
        const QMutexLocker lock(&m_codec->mutex);
        m_codec->encoder.resetState();
        bytes = m_codec->encoder.encode(text);
        break;
    }
    }
    // A character without an equivalent comes out as a substitute.
    if (ok)
        *ok = decode(bytes.constData(), bytes.size()) == text;
    return bytes;
}

} // namespace data
