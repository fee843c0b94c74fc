# The settings that are built into tavu.dll. The values here are placeholders: a site copies this file, fills in
# its own and builds with `scripts/build its-copy.cmake`.

# The prefecture's region codes. An export that takes a region accepts no other.
set(SITE_REGIONS 990100 990101 990102 990103 990104 990105 990106 990107 990108 990109 990110)

# The region in which database_connect logs in; one of the above.
set(SITE_DEFAULT_LOGIN_REGION 990100)

# A card whose region begins with this belongs to the province, and needs its PIN.
set(SITE_PROVINCE_PREFIX 99)

# The region sent with every card-authentication request.
set(SITE_CARD_AUTHENTICATION_REGION 990100)

# The card service's address, where server.ini names none.
set(SITE_CARD_SERVER 127.0.0.1)

# The PIN with which cards are issued.
set(SITE_INITIAL_CARD_PIN 907381)

# The namespaces of the SOAP services.
set(SITE_EMPLOYEE_NAMESPACE http://zgyb.tavu.example/)
set(SITE_RESIDENTS_NAMESPACE http://vosi.tavu.example/)
set(SITE_CARD_NAMESPACE http://card.tavu.example/)

# Declared, but not used by any call.
set(SITE_SIGN_NAMESPACE http://sign.tavu.example/)
set(SITE_CARD_BEAN_NAMESPACE http://bean.tavu.example/)
set(SITE_CARD_BEAN_RESPONSE_NAMESPACE http://beanresponse.tavu.example/)
