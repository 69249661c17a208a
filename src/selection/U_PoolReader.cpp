#include "U_PoolReader.h"

#include "Exception.h"

bool mapTicketPool(FileMapping &mapping, const QString &fileName, const QString &failMessage)
{
    switch (mapping.open(fileName)) {
    case FileMapping::Status::Mapped:
        return true;
    case FileMapping::Status::Missing:
    case FileMapping::Status::Empty:
        return false;
    default:
        mapping.close();
        throw Exception(failMessage);
    }
}
