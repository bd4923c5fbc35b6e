package com.google.common.base;

public final class Predicates {
  public static <T> Predicate<T> alwaysTrue() {
    return input -> true;
  }
}
