#include "enemies/Enemy.h"

void Enemy::TakeDamage(int p_damage) {
    health -= p_damage;
}
