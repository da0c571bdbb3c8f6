/*
 * Throws CResourceException on behalf of callers that lack a resource.
 */
#include "CException.h"

void AfxThrowResourceException()
{
    throw CResourceException();
}
