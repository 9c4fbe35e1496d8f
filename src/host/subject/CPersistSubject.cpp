/*
 * Registers the subject under its implementation ID; its behaviour comes from CSubject.
 */
#include "host/subject/CPersistSubject.h"

#include "host/items/ItemIDs.h"
#include "host/om/HostImplementations.h"

HOST_IMPLEMENTATION(CPersistSubject, kPersistSubjectImpl);
