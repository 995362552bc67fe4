/*
 * Gives each object a rising id and a life token, which the destructor also clears so remaining
 * references read empty.
 */
#include "engine/object/object.h"

namespace Engine {
namespace {
int64_t g_NextInstanceId = 1;
} // namespace

Object::Object() : m_Token(std::make_shared<LifeToken>()), m_Id(g_NextInstanceId++) {}

Object::~Object() { m_Token->alive = false; }

} // namespace Engine
