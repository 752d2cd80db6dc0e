#pragma once

#include <QString>

namespace frame {

// The alias of the module's connection (DataModule_Library's Database1):
// every query of the screens names it.
inline QString databaseAlias()
{
    return QStringLiteral("Data_Base");
}

} // namespace frame
