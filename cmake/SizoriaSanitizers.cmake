# AddressSanitizer and UndefinedBehaviorSanitizer for every target of the build.
if(SIZORIA_SANITIZE)
    set(SIZORIA_SANITIZER_FLAGS
        -fsanitize=address,undefined
        -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
    add_compile_options(${SIZORIA_SANITIZER_FLAGS})
    add_link_options(${SIZORIA_SANITIZER_FLAGS})
endif()
