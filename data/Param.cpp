/*
 * Tests a parameter's value for null, counting empty text as null.
 */
#include "Param.h"

namespace data {

bool Param::isNull() const
{
    if (!m_value.isValid() || m_value.isNull())
        return true;
    return m_value.metaType().id() == QMetaType::QString && m_value.toString().isEmpty();
}

} // namespace data
