/*
 * Turns the chosen type numbers into one flag per annotation type, false until set, which each
 * writer tests.
 */
#include "export_types.h"

ExportTypes::ExportTypes(const std::list<int>& types) : marked()
{
    for (int type : types) {
        if (type < 0 || type > INTERGENIC)
            throw "Export annotation out of bounds!";
        marked[type] = true;
    }
}

bool ExportTypes::chosen(const GeneAnnotation& annotation) const
{
    return annotation.type >= 0 && annotation.type <= INTERGENIC && marked[annotation.type];
}
