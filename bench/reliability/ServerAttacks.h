#pragma once

// What a hostile user with their own login and psql tries against the
// server: objects of their own session named like every catalog object and
// routine the server's code uses, calls of every routine they may run, writes
// of columns and orders they may not write, table and row locks, reads of
// other companies' rows. Shared by the server tests and ot-reliability.

#include <string>
#include <vector>

namespace serverattacks {

// One guarantee that did not hold.
struct Finding
{
    std::string attack;
    std::string detail;
};

struct Report
{
    int attempts = 0; // statements sent as the user
    std::vector<Finding> findings;
    // What goes through by design, said rather than counted: every login
    // deletes its own session rows, and PostgreSQL lets whoever may delete
    // from a relation lock it.
    std::vector<std::string> limits;
};

// Attacks the database of `adminConninfo` (a superuser's connection, used to
// give the user temporary objects, to look and to compare) as `user`, a
// login of the module with its own connection string `userConninfo`.
Report attack(const std::string &adminConninfo, const std::string &userConninfo, const std::string &user);

} // namespace serverattacks
