/*
 * Reads another field of the drawn row through the model.
 */
#include "CellDrawContext.h"

#include "DataSetModel.h"

namespace widgets {

QVariant CellDrawContext::fieldValue(const QString &fieldName) const
{
    return model ? model->value(row, fieldName) : QVariant();
}

} // namespace widgets
