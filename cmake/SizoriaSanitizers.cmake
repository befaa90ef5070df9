# AddressSanitizer and UndefinedBehaviorSanitizer for every target of the build; GCC leaves
# float-cast-overflow out of the undefined group, so it is named on its own.
if(SIZORIA_SANITIZE)
    set(SIZORIA_SANITIZER_FLAGS
        -fsanitize=address,undefined,float-cast-overflow
        -fno-sanitize-recover=undefined,float-cast-overflow
        -fno-omit-frame-pointer)
    add_compile_options(${SIZORIA_SANITIZER_FLAGS})
    add_link_options(${SIZORIA_SANITIZER_FLAGS})
endif()
