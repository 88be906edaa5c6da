#pragma once

// Where text sits in its rectangle, and where a layout group puts its children.
enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };
