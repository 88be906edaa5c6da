#pragma once

#include <functional>

class GameObject;
class Scene;

// A template builds an object tree at the origin and returns its root; Scene::Instantiate
// places the copy, then wakes its components.
using Template = std::function<GameObject&(Scene&)>;
