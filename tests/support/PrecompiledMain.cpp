// The program that GoogleTest's precompiled header is made for: every test program shares it.
// It has its tests' main from the test support and no tests of its own.
