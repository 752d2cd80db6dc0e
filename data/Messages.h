/*
 * Declares static functions that return ready-made message texts, so callers need no object. Texts
 * that depend on a value take it as a parameter; sqlRefused instead takes a reason from the enum,
 * a place and, for one reason, a limit.
 */
#pragma once

#include <QString>

namespace data {

// Every text of the data-access layer that a user may see, in one place
// (translatable in the "data::Messages" context).
class Messages
{
public:
    static QString recordChangedByOthers();
    static QString lockConflict();
    static QString statementTooLong();
    static QString unknownField(const QString &name);
    static QString unknownParam(const QString &name);
    static QString unknownAlias(const QString &alias);
    static QString noDatabase();
    static QString dataSetClosed();
    static QString dataSetEmpty();
    static QString noResultRows();
    static QString emptyStatement();
    static QString paramsWhileConnected();
    static QString transactionActive();
    static QString transactionRolledBack();
    static QString noUpdateObject();
    static QString noUpdateStatement(const QString &kind);
    static QString updateParamNoField(const QString &name);
    static QString invalidValue(const QString &value, const QString &typeName);
    static QString invalidHandle();
    static QString textNotInEncoding(const QString &encoding);
    static QString locateArguments();

    // Oracle-dialect SQL that the translation refuses, with the place.
    enum class SqlRefusal {
        // Each value has its own phrase in the switch of sqlRefused, so a new one needs a case
        // there.
        NulCharacter,
        UnterminatedString,
        UnterminatedQuotedName,
        UnterminatedComment,
        UnbalancedParenthesis,
        TooDeep,
        ForeignLiteral,
        ForeignCharacter,
        TextAfterBlockEnd,
        BlockWithoutEnd,
        OuterJoinMark,
    };
    // limit matters only for TooDeep, whose text names the nesting depth that was passed; the
    // other reasons ignore it.
    static QString sqlRefused(SqlRefusal reason, int line, int column, int limit = 0);

    static QString connectionLost();
    static QString connectionLostDuringOperation();
};

} // namespace data
